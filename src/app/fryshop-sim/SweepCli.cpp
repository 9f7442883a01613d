/*
 * Turns the sweep command's options into a plan and carries it out. A plan comes from the options,
 * from a plan file or, for a merge, from the sweep's own folder. It is written to disk before
 * anything is played; then its runs go to child processes, or their commands to a job list, which
 * ends the command there. Playing and merging meet again at the summary, which is read from the
 * runs' tables. Register() has to bind the options and the command line be parsed before Run()
 * uses them.
 */
#include "SweepCli.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "ProgressBar.h"
#include "SlurmArrayScript.h"
#include "SweepPlan.h"
#include "SweepRunner.h"
#include "SweepSummary.h"
#include "core/NumberText.h"
#include "engine/Resources.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

using Clock = std::chrono::steady_clock;

// On Linux this link leads to the running executable, whatever the working directory or the name
// it was started by.
std::string ThisProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw std::runtime_error("cannot tell where this program is, to start its runs");
    }
    return self.string();
}

// Keeps the order of the settings: the first value of each axis makes the set which the others are
// compared with.
std::vector<SettingGrid::Axis> Grid(const std::vector<std::string>& settings) {
    std::vector<SettingGrid::Axis> grid;
    for (const std::string& s : settings) {
        grid.push_back(SettingGrid::ParseAxis(s));
    }
    return grid;
}

// Builds the plan from a file or from the options, then adds what depends on this process and lets
// Complete() check the whole.
SweepPlan Plan(const SweepCli::Options& options) {
    SweepPlan plan;
    if (!options.plan.empty()) {
        plan = SweepPlan::ReadFile(options.plan);
        // Another build is only a warning and the sweep goes on. A plan file that names no build
        // gives none.
        if (!plan.build.empty() && plan.build != build::kVersion) {
            std::fprintf(stderr, "fryshop-sim: %s was planned with FryShop %s; it is played with %s\n",
                         options.plan.c_str(), plan.build.c_str(), build::kVersion);
        }
    } else {
        plan.days = options.days;
        plan.seeds = SweepPlan::ParseSeeds(options.seeds);
        for (const std::string& s : options.strategies) {
            plan.strategies.push_back(Strategy::FromName(s));
        }
        std::vector<SweepPlan::TableSet> bases;
        if (options.tables.empty()) {
            // The empty hash and the 0 quests are placeholders that Complete() fills from the
            // loaded tables.
            bases.push_back(
                {"shipped", (fs::path(Resources::ContentDir()) / "csvSheet").string(), {}, "", 0});
        }
        for (const std::string& t : options.tables) {
            bases.push_back(SweepPlan::ParseTableSet(t));
        }
        plan.tableSets = SweepPlan::Cross(bases, Grid(options.settings));
    }
    // These are set for a plan file too, since this build plays it and --out says where. They have
    // to come before Complete(), which makes the paths absolute and checks them.
    plan.build = build::kVersion;
    plan.program = ThisProgram();
    plan.contentDir = Resources::ContentDir();
    plan.outDir = options.out;
    plan.Complete();
    return plan;
}

// Needs plan.Write() to have run: the commands name the program kept in the sweep's folder, and
// the script is written into that folder.
int WriteJobList(const SweepPlan& plan, const std::string& file) {
    std::string lines;
    const std::vector<SweepPlan::Run> runs = plan.Runs();
    for (const SweepPlan::Run& run : runs) {
        // A command holds no line break, as Complete() refuses control characters in the paths. So
        // run N is line N, which the array script counts on.
        lines += plan.Command(run) + "\n";
    }
    AtomicFileWriter::Write(file, lines);
    const std::string script = (fs::path(plan.outDir) / SlurmArrayScript::kFileName).string();
    AtomicFileWriter::Write(script, SlurmArrayScript::Text());
    // Adds the execute bits to the permissions the file already has instead of replacing them.
    fs::permissions(script, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    // Absolute, so that the printed commands work from another directory. Submissions() below gets
    // the plain path because it does its own quoting.
    const std::string list = SweepPlan::ShellQuote(fs::absolute(file).string());
    std::printf("fryshop-sim: %zu runs planned in %s, one command a line in %s\n", runs.size(),
                plan.outDir.c_str(), file.c_str());
    std::printf("  play them here:           parallel < %s\n", list.c_str());
    std::printf("  or on other machines:     parallel --sshloginfile HOSTS < %s\n", list.c_str());
    for (const std::string& submit :
         SlurmArrayScript::Submissions(script, fs::absolute(file).string(), runs.size())) {
        std::printf("  or as a Slurm job array:  %s\n", submit.c_str());
    }
    std::printf("  then merge them:          fryshop-sim sweep --merge --out %s\n",
                SweepPlan::ShellQuote(plan.outDir).c_str());
    return 0;
}

// Plays the runs here; false (with the failures told) when any failed.
bool Play(const SweepPlan& plan, int jobs, bool quiet) {
    const std::vector<SweepPlan::Run> runs = plan.Runs();
    std::vector<SweepRunner::Job> list;
    for (const SweepPlan::Run& run : runs) {
        std::string log = plan.RunTable(run);
        // Swaps the ".csv" that each run's table path ends in, so "seed-7.csv" gets its log beside
        // it as "seed-7.log".
        log.replace(log.size() - 4, 4, ".log");
        list.push_back({plan.Command(run), log});
    }
    const auto start = Clock::now();
    ProgressBar bar(stderr, static_cast<int>(list.size()), "runs");
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto failures = SweepRunner::Run(list, jobs, [&](std::size_t done) {
        if (!quiet) {
            bar.Update(static_cast<int>(done), seconds());
        }
    });
    if (!quiet) {
        bar.Finish(static_cast<int>(list.size()), seconds());
    }
    // The lower bound on the seconds keeps the rate from dividing by zero when the runs take no
    // measurable time.
    std::printf("fryshop-sim: %zu runs of %d days in %s s on %d jobs (%s runs/s)\n", list.size(), plan.days,
                NumberText::Fixed(seconds(), 1).c_str(), jobs,
                NumberText::Fixed(static_cast<double>(list.size()) / std::max(seconds(), 1e-9), 2).c_str());
    // Shows at most five failures with the end of their logs; the count after them covers the
    // rest.
    for (std::size_t i = 0; i < failures.size() && i < 5; ++i) {
        const SweepRunner::Failure& f = failures[i];
        std::fprintf(stderr, "fryshop-sim: run failed (exit %d): %s\n%s\n", f.status,
                     list[f.job].command.c_str(), f.logTail.c_str());
    }
    if (!failures.empty()) {
        std::fprintf(stderr, "fryshop-sim: %zu of %zu runs failed; their logs are kept beside their tables\n",
                     failures.size(), list.size());
        return false;
    }
    return true;
}

}  // namespace

// The options are bound by reference, so the object has to live until the command line is parsed.
// The defaults shown in the help are the values it holds at this moment.
void SweepCli::Register(CLI::App& sweep, Options& options) {
    // Options starts with 0 jobs, so the default for this machine is put in before parsing, where
    // --jobs may replace it.
    options.jobs = SweepRunner::DefaultParallel();
    sweep
        .add_option("--seeds", options.seeds,
                    "Seeds: whole numbers and ranges, as 1-200 or 1,5,9 or 1-10,20-30")
        ->capture_default_str();
    sweep.add_option("--strategy", options.strategies, "Strategies, repeated or as greedy,fryer")
        ->delimiter(',')
        ->check(CLI::IsMember(Strategy::Names()))
        ->capture_default_str();
    sweep.add_option("--tables", options.tables,
                     "A set of balance tables, [NAME=]DIR; repeated for several (default: the content's own, "
                     "as \"shipped\"); the first is the one the others are compared with");
    sweep.add_option(
        "--set", options.settings,
        "Cells to change, TABLE.ROW_OR_COLUMN=V1,V2,... (Economy.ResearchPriceBase=10000,8000): each "
        "value makes a table set of its own, named after its settings; several --set make a grid, "
        "crossed with every --tables; the first values make the set the others are compared with");
    auto* plan = sweep
                     .add_option("--plan", options.plan,
                                 "Play the sweep of a plan file (JSON: days, seeds, strategies, tables, set; "
                                 "the sweep.json a sweep writes is one)")
                     ->check(CLI::ExistingFile);
    sweep.add_option("--days", options.days, "Shop days of each run")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    sweep.add_option("--jobs", options.jobs, "Runs played at once (default: one per core)")
        ->check(CLI::Range(1, 4096));
    sweep.add_option("--out", options.out, "The sweep's folder: its plan, its runs' tables and the summary")
        ->required();
    auto* jobList = sweep.add_option("--job-list", options.jobList,
                                     "Only plan: write one self-contained command a line to this file (and a "
                                     "Slurm job array script beside the plan), to be played elsewhere and "
                                     "merged with --merge");
    auto* merge =
        sweep.add_flag("--merge", options.merge,
                       "Only merge: summarise the runs of the sweep planned in --out, played elsewhere");
    auto* from =
        sweep
            .add_option("--from", options.from,
                        "With --merge: another folder holding the sweep's runs/ (a copy from another "
                        "machine); repeated for several. A run is taken from --out first")
            ->check(CLI::ExistingDirectory);
    std::string figures;
    for (const char* m : SweepSummary::kMetrics) {
        figures += (figures.empty() ? "" : ", ") + std::string(m);
    }
    // The validator is called after this method has returned, so it keeps its own copy of the
    // list. An empty text means the name is accepted; another text is the error shown.
    const auto figure = [figures](const std::string& name) -> std::string {
        return SweepSummary::MetricIndex(name) < SweepSummary::kMetrics.size()
                   ? std::string()
                   : "\"" + name + "\" is not a summarised figure (" + figures + ")";
    };
    sweep
        .add_option("--plot", options.plot,
                    "The summarised figures bands.svg draws, as gold,likePoint (any of " + figures + ")")
        ->delimiter(',')
        ->check(CLI::Validator(figure, "FIGURE"))
        ->capture_default_str();
    // A merge takes its plan from the sweep's folder, so options that shape a plan or its playing
    // would have no effect and are refused beside it.
    merge->excludes(jobList);
    merge->excludes(plan);
    from->needs(merge);
    // get_option() finds only options already added, so these loops come after them.
    for (const char* planOnly : {"--seeds", "--strategy", "--tables", "--set", "--days", "--jobs"}) {
        merge->excludes(sweep.get_option(planOnly));
    }
    // A plan file settles which runs there are. --jobs is left out here, as it only says how many
    // are played at once.
    for (const char* planned : {"--seeds", "--strategy", "--tables", "--set", "--days"}) {
        plan->excludes(sweep.get_option(planned));
    }
    sweep.add_flag("--quiet", options.quiet, "No progress line");
}

// Returns 1 without a summary when a run failed. The program kept in the sweep's folder then
// stays, so the logged commands can be started again.
int SweepCli::Run(const Options& options) {
    SweepPlan plan;
    if (options.merge) {
        plan = SweepPlan::Read(options.out);
    } else {
        // Looked at before the plan is made, so that a refused path leaves no sweep folder behind.
        if (!options.jobList.empty()) {
            if (const auto problem = SweepPlan::JobListProblem(options.jobList)) {
                throw std::invalid_argument(*problem);
            }
        }
        plan = Plan(options);
        // Has to come before playing or listing: it makes the folders the runs write into and
        // points the plan at the kept program.
        plan.Write();
        if (!options.jobList.empty()) {
            return WriteJobList(plan, options.jobList);
        }
        if (!Play(plan, options.jobs, options.quiet)) {
            return 1;
        }
    }
    const SweepSummary summary = SweepSummary::Read(plan, options.from);
    summary.Write(options.plot);
    // Comes after the summary is written. If reading or writing it throws, the kept program is
    // still there to play runs again.
    plan.ReleaseProgram();
    std::printf("%s\n", summary.Text().c_str());
    std::printf(
        "fryshop-sim: the summary is in %s (summary.txt, summary.csv, runs.csv, bands.svg); each run's table "
        "is "
        "under runs/\n",
        plan.outDir.c_str());
    return 0;
}

}  // namespace fry
