#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/TempDir.h"
#include "support/RunningProgram.h"

namespace fry::testing {

// The built fryshop-services program started with some arguments (--port 0 among them),
// running until it is stopped or the object goes. The constructor waits for the line that
// names its port.
class ServerProcess {
  public:
    // Throws std::runtime_error with what the server printed when it does not come up.
    explicit ServerProcess(const std::vector<std::string>& arguments);

    int port() const { return port_; }
    pid_t pid() const { return program_->pid(); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Sends the signal and waits for the process: its exit status, -1 when a signal ended it.
    int Stop(int signal);
    // What it printed.
    std::string Output() const { return program_->Output(); }

  private:
    TempDir folder_;
    std::unique_ptr<RunningProgram> program_;
    int port_ = 0;
};

}  // namespace fry::testing
