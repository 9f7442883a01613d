#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fry::testing {

// A program started in the background (one of the project's, or a tool such as a window
// manager), its output kept in a file; ended by its destructor (SIGTERM, then SIGKILL) if it
// is still running.
class RunningProgram {
  public:
    // Starts `path` with these arguments (no shell between) and the test's environment.
    RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                   std::string outputFile);
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t pid() const { return pid_; }
    bool running();
    void Signal(int signal) const;
    // Waits at most `seconds` for it to end; its exit status, or -1 when it did not end by
    // itself (a signal ended it, or it is still running: the destructor then ends it).
    int Wait(double seconds);
    // What it has written so far.
    std::string Output() const;

  private:
    pid_t pid_ = -1;
    std::string outputFile_;
    int status_ = -1;
    bool ended_ = false;
};

}  // namespace fry::testing
