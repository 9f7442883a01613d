#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace fry {

// The simulator's "sweep" command: plans a sweep (seeds, strategies, table sets, days),
// plays its runs in parallel child processes and merges them into the summary, or writes
// its job list for GNU parallel or a cluster and merges the runs afterwards.
class SweepCli {
  public:
    struct Options {
        std::string seeds = "1-20";
        std::vector<std::string> strategies{"greedy"};
        // "[NAME=]DIR", each a set of balance tables; none: the content's own, as "shipped".
        std::vector<std::string> tables;
        int days = 30;
        int jobs = 0;
        std::string out;
        std::string jobList;
        bool merge = false;
        bool quiet = false;
    };

    static void Register(CLI::App& sweep, Options& options);
    // Runs the command with the content already opened. Returns the exit status.
    static int Run(const Options& options);
};

}  // namespace fry
