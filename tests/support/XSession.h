#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/RunningProgram.h"
#include "support/ScopedEnv.h"

namespace fry::testing {

// A desktop of its own for a test: an X server without a screen (Xvfb, on a display number it
// finds free) with a window manager (openbox) that frames, places and maximises windows as a
// player's does. While it lives, DISPLAY names it and SDL draws on X11, so the programs the test
// starts open their windows there.
class XSession {
  public:
    // Throws std::runtime_error when Xvfb or openbox is missing or does not start.
    XSession(int width, int height, const std::string& folder);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    const std::string& display() const { return display_; }
    // Runs a shell command line on this desktop and gives what it wrote (stdout and stderr).
    std::string Shell(const std::string& command) const;

  private:
    std::string display_;
    std::unique_ptr<RunningProgram> server_;
    std::unique_ptr<ScopedEnv> displayVariable_;
    std::unique_ptr<ScopedEnv> videoDriver_;
    std::unique_ptr<RunningProgram> windowManager_;
};

}  // namespace fry::testing
