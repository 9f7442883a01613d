#include "support/XSession.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fry::testing {
namespace {

template <class Ready>
bool WaitFor(Ready ready, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

}  // namespace

XSession::XSession(int width, int height, const std::string& folder) {
    for (const char* tool :
         {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool", "/usr/bin/wmctrl", "/usr/bin/xprop",
          "/usr/bin/xwininfo", "/usr/bin/dbus-daemon", "/usr/bin/ibus-daemon", "/usr/bin/fcitx5"}) {
        if (access(tool, X_OK) != 0) {
            throw std::runtime_error(std::string(tool) + " is missing (scripts/install-deps.sh installs it)");
        }
    }
    // -displayfd: the server takes a free display number and writes it on its standard output.
    // -noreset: without it the server starts afresh each time its last client leaves, and a
    // client connecting in that moment (openbox, just after a probe below) is turned away.
    server_ = std::make_unique<RunningProgram>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-noreset", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                 "tcp"},
        folder + "/xvfb.out");
    const bool started = WaitFor(
        [this] {
            // Its messages share the file: the number is the line of digits alone.
            std::istringstream out(server_->Output());
            for (std::string line; std::getline(out, line);) {
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos &&
                    !out.eof()) {
                    display_ = ":" + line;
                    return true;
                }
            }
            return false;
        },
        20);
    if (!started) {
        throw std::runtime_error("Xvfb did not start: " + server_->Output());
    }
    displayVariable_ = std::make_unique<ScopedEnv>("DISPLAY", display_);
    videoDriver_ = std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "x11");
    windowManager_ = std::make_unique<RunningProgram>("/usr/bin/openbox", std::vector<std::string>{},
                                                      folder + "/openbox.out");
    // The window manager is there once it has named itself on the root window.
    if (!WaitFor(
            [this] {
                return Shell("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
            },
            20)) {
        throw std::runtime_error("openbox did not start on " + display_ + ": " + windowManager_->Output() +
                                 server_->Output());
    }
}

XSession::~XSession() {
    windowManager_.reset();
    videoDriver_.reset();
    displayVariable_.reset();
    server_.reset();
}

std::string XSession::Shell(const std::string& command) const {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}

}  // namespace fry::testing
