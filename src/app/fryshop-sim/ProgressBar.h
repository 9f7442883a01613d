#pragma once

#include <cstdio>
#include <string>

namespace fry {

// A one-line progress bar on a terminal stream ("[#####-----] 120/365 days  41.2 days/s"),
// redrawn in place at most a few times a second; nothing when the stream is not a terminal.
class ProgressBar {
  public:
    ProgressBar(std::FILE* out, int total, std::string unit);
    void Update(int done, double seconds);
    // Ends the line.
    void Finish(int done, double seconds);

    static std::string Line(int done, int total, const std::string& unit, double seconds, int width = 30);

  private:
    std::FILE* out_;
    int total_;
    std::string unit_;
    bool terminal_;
    double lastDrawn_ = -1.0;
};

}  // namespace fry
