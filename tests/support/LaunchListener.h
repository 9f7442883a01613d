#pragma once

#include <map>
#include <string>
#include <vector>

namespace fry::testing {

// Hears what a desktop hears of launches (X11's startup notification): the messages programs
// send to the root window in pieces, put together. It listens from its making on.
class LaunchListener {
  public:
    // Throws std::runtime_error when the display does not answer.
    explicit LaunchListener(const std::string& display);
    LaunchListener(const LaunchListener&) = delete;
    LaunchListener& operator=(const LaunchListener&) = delete;
    ~LaunchListener();

    // The whole messages heard so far, oldest first.
    const std::vector<std::string>& Messages();

  private:
    // Xlib's Display, kept out of the header (Xlib's macros would reach every test).
    void* display_ = nullptr;
    unsigned long begin_ = 0;
    unsigned long more_ = 0;
    std::map<unsigned long, std::string> partial_;
    std::vector<std::string> messages_;
};

}  // namespace fry::testing
