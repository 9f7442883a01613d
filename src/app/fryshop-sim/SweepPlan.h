#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SettingGrid.h"
#include "Strategy.h"
#include "engine/JsonGuard.h"

namespace fry {

// A sweep: every seed of a list played by every strategy with every set of balance tables,
// each run the simulator's own single run, in a process of its own. The plan names the
// runs, the command line of each (self-contained: the program, the content, the tables and
// the output all by absolute path), where each run's table goes, and keeps itself in the
// sweep's folder (sweep.json) so that runs made elsewhere (GNU parallel, a cluster's job
// array) can be merged afterwards, and so that the sweep can be played again
// (fryshop-sim sweep --plan sweep.json). The folder holds:
//   sweep.json                              the plan
//   program/fryshop-sim                     the simulator every run uses, kept until the merge
//   runs/<tables>/<strategy>/seed-<n>.csv   one table per run, as fryshop-sim --csv writes it
//   summary.csv, summary.txt, bands.svg     the merged results, runs.csv one row per run
//
// A plan file is JSON:
//   {"format": "fryshop-sweep", "version": 2, "days": 120, "seeds": "1-200",
//    "strategies": ["greedy"],
//    "tables": [{"name": "shipped", "dir": "content/csvSheet"}],
//    "set": ["Economy.ResearchPriceBase=10000,8000"]}
// "tables" (default: the content's own, as "shipped") and "set" (a grid crossed with every
// table set) may be left out; a relative "dir" is taken from the plan file's folder. The
// sweep.json a sweep writes is such a file with the grid already crossed: each table set
// names its settings ("set"), the hash of its tables ("content") and its quest chain's
// length ("quests"), which a plan played again must still match.
class SweepPlan {
  public:
    static constexpr const char* kFormat = "fryshop-sweep";
    static constexpr int kVersion = 2;
    static constexpr const char* kManifest = "sweep.json";
    // A plan names its table sets, strategies and seeds (the seeds as a text of ranges):
    // a few kilobytes.
    static constexpr JsonGuard::Limits kJsonLimits{"a sweep's plan", std::size_t{1} << 20, 65536};
    // Far beyond any sweep a machine or a cluster plays, short of a typo's.
    static constexpr std::size_t kMaxRuns = 1000000;

    // A named set of balance tables: a folder of the tables of content/csvSheet, with
    // settings put in ("Economy.ResearchPriceBase=8000").
    struct TableSet {
        std::string name;
        std::string dir;
        std::vector<std::string> settings;
        // The hash of its tables (BalanceTables::contentHash); empty until known.
        std::string content;
        // The length of its quest chain.
        std::size_t quests = 0;
    };
    struct Run {
        std::size_t tables = 0;  // into tableSets
        Strategy strategy;
        std::uint64_t seed = 0;
    };

    std::string build;
    // The simulator and the content folder the runs use.
    std::string program;
    std::string contentDir;
    std::string outDir;
    int days = 30;
    std::vector<std::uint64_t> seeds;
    std::vector<Strategy> strategies;
    std::vector<TableSet> tableSets;

    // "1-200", "3,5,8", "1-10,20-25": whole numbers and inclusive ranges, each seed once.
    // Throws std::invalid_argument saying what is wrong.
    static std::vector<std::uint64_t> ParseSeeds(std::string_view text);
    // The shortest text ParseSeeds reads back as the same seeds, in their order.
    static std::string SeedsText(const std::vector<std::uint64_t>& seeds);
    // "DIR" or "NAME=DIR"; without a name the folder's own name is taken. Names are letters,
    // digits, ".", "_" and "-" (they become folder names). Throws std::invalid_argument.
    static TableSet ParseTableSet(std::string_view text);
    // Every table set crossed with every point of the grid, in that order: a set named
    // after its base and the point's settings (the base's name left out when it is
    // "shipped"), so the first is the first set with every axis's first value.
    static std::vector<TableSet> Cross(const std::vector<TableSet>& bases,
                                       const std::vector<SettingGrid::Axis>& grid);

    // Makes every path absolute, reads every table set (a damaged table is a CSVTableError,
    // a setting that names no cells a std::invalid_argument) and keeps its hash, and checks
    // the plan: at least one of each, unique names, at least one day, no more than kMaxRuns
    // runs, no control character in a path, and the hash a set was planned with, if any.
    // Throws std::invalid_argument.
    void Complete();

    // What is wrong with the plan's paths for its job list (a control character), if anything.
    std::optional<std::string> PathProblem() const;
    // Likewise for the job list's own path.
    static std::optional<std::string> JobListProblem(const std::string& file);

    // Table set by table set, strategy by strategy, seed by seed.
    std::vector<Run> Runs() const;
    // Where a run's table is written in the sweep's folder, and the same path under another
    // folder that holds a copy of the sweep's runs/.
    std::string RunTable(const Run& run) const;
    std::string RunTableIn(const std::string& dir, const Run& run) const;
    // The shell command line that plays the run and writes its table.
    std::string Command(const Run& run) const;

    // Keeps the program in the sweep's folder (a link to it where the file system allows, a
    // copy elsewhere), so that every run plays the same build even when the program is built
    // anew meanwhile; then writes sweep.json and makes the runs' folders.
    void Write();
    // Lets go of the kept program once the runs are merged.
    void ReleaseProgram() const;
    // The plan kept in a sweep's folder. Throws std::runtime_error naming the file.
    static SweepPlan Read(const std::string& outDir);
    // A plan file to play (its outDir, program and content folder are left for the caller).
    // Throws std::runtime_error naming the file.
    static SweepPlan ReadFile(const std::string& file);

    // A text for a POSIX shell that stands for exactly `text`.
    static std::string ShellQuote(const std::string& text);
};

}  // namespace fry
