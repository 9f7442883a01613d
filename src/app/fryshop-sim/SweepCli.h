#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace fry {

// The simulator's "sweep" command: plans a sweep (seeds, strategies, table sets and a grid
// of settings, days), or plays a plan file, plays its runs in parallel child processes and
// merges them into the summary; or writes its job list for GNU parallel or a cluster's job
// array, and merges the runs afterwards from wherever they were written.
class SweepCli {
  public:
    struct Options {
        std::string seeds = "1-20";
        std::vector<std::string> strategies{"greedy"};
        // "[NAME=]DIR", each a set of balance tables; none: the content's own, as "shipped".
        std::vector<std::string> tables;
        // "TABLE.ROW_OR_COLUMN=V1,V2,...", the axes of a grid crossed with every table set.
        std::vector<std::string> settings;
        // A plan file to play instead of the options above.
        std::string plan;
        int days = 30;
        int jobs = 0;
        std::string out;
        std::string jobList;
        bool merge = false;
        // More folders holding runs/ of the sweep (copies from other machines), for the merge.
        std::vector<std::string> from;
        // The summarised figures bands.svg draws.
        std::vector<std::string> plot{"gold", "likePoint"};
        bool quiet = false;
    };

    static void Register(CLI::App& sweep, Options& options);
    // Runs the command with the content already opened. Returns the exit status.
    static int Run(const Options& options);
};

}  // namespace fry
