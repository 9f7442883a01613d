#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace fry {

// Plays shell command lines in child processes, a given number at a time, each with its
// output going to a log file of its own: the local form of a sweep's job list. A command
// that ends well has its log removed; one that fails keeps it and is reported.
class SweepRunner {
  public:
    struct Job {
        std::string command;
        std::string logFile;
    };
    struct Failure {
        std::size_t job = 0;
        // The exit status, or 128 + the signal that ended it, or -1 when it could not start.
        int status = 0;
        // The end of what it wrote.
        std::string logTail;
    };

    // Runs every job, at most `parallel` at once, and returns those that failed, in the
    // jobs' order. `progress`
    // hears the number of jobs done after each one ends.
    static std::vector<Failure> Run(const std::vector<Job>& jobs, int parallel,
                                    const std::function<void(std::size_t done)>& progress = {});
    // The number of jobs a machine runs at once by default: one per core.
    static int DefaultParallel();
};

}  // namespace fry
