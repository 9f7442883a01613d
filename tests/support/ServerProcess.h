#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fry::testing {

// A built fryshop-services program started with some arguments (--port 0 among them),
// running until it is stopped or the object goes (then it is killed). The constructor
// waits for the line that names its port.
class ServerProcess {
  public:
    // Throws std::runtime_error with what the server printed when it does not come up.
    explicit ServerProcess(const std::vector<std::string>& arguments);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Sends the signal and waits for the process: its exit status, or 128 + the signal that
    // ended it.
    int Stop(int signal);

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace fry::testing
