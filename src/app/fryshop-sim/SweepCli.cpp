#include "SweepCli.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "ProgressBar.h"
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

std::string ThisProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw std::runtime_error("cannot tell where this program is, to start its runs");
    }
    return self.string();
}

SweepPlan Plan(const SweepCli::Options& options) {
    SweepPlan plan;
    plan.build = build::kVersion;
    plan.program = ThisProgram();
    plan.contentDir = Resources::ContentDir();
    plan.outDir = options.out;
    plan.days = options.days;
    plan.seeds = SweepPlan::ParseSeeds(options.seeds);
    for (const std::string& s : options.strategies) {
        plan.strategies.push_back(Strategy::FromName(s));
    }
    if (options.tables.empty()) {
        plan.tableSets.push_back({"shipped", (fs::path(plan.contentDir) / "csvSheet").string(), "", 0});
    }
    for (const std::string& t : options.tables) {
        plan.tableSets.push_back(SweepPlan::ParseTableSet(t));
    }
    plan.Complete();
    return plan;
}

int WriteJobList(const SweepPlan& plan, const std::string& file) {
    std::string lines;
    for (const SweepPlan::Run& run : plan.Runs()) {
        lines += plan.Command(run) + "\n";
    }
    AtomicFileWriter::Write(file, lines);
    std::printf("fryshop-sim: %zu runs planned in %s, one command a line in %s\n", plan.Runs().size(),
                plan.outDir.c_str(), file.c_str());
    std::printf("  play them, for example:  parallel < %s\n", SweepPlan::ShellQuote(file).c_str());
    std::printf("  then merge them:         fryshop-sim sweep --merge --out %s\n",
                SweepPlan::ShellQuote(plan.outDir).c_str());
    return 0;
}

// Plays the runs here; false (with the failures told) when any failed.
bool Play(const SweepPlan& plan, int jobs, bool quiet) {
    const std::vector<SweepPlan::Run> runs = plan.Runs();
    std::vector<SweepRunner::Job> list;
    for (const SweepPlan::Run& run : runs) {
        std::string log = plan.RunTable(run);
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
    std::printf("fryshop-sim: %zu runs of %d days in %s s on %d jobs (%s runs/s)\n", list.size(), plan.days,
                NumberText::Fixed(seconds(), 1).c_str(), jobs,
                NumberText::Fixed(static_cast<double>(list.size()) / std::max(seconds(), 1e-9), 2).c_str());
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

void SweepCli::Register(CLI::App& sweep, Options& options) {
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
    sweep.add_option("--days", options.days, "Shop days of each run")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    sweep.add_option("--jobs", options.jobs, "Runs played at once (default: one per core)")
        ->check(CLI::Range(1, 4096));
    sweep.add_option("--out", options.out, "The sweep's folder: its plan, its runs' tables and the summary")
        ->required();
    auto* jobList = sweep.add_option("--job-list", options.jobList,
                                     "Only plan: write one self-contained command a line to this file, to be "
                                     "played elsewhere (GNU parallel, a cluster) and merged with --merge");
    auto* merge =
        sweep.add_flag("--merge", options.merge,
                       "Only merge: summarise the runs of the sweep planned in --out, played elsewhere");
    merge->excludes(jobList);
    for (const char* planOnly : {"--seeds", "--strategy", "--tables", "--days", "--jobs"}) {
        merge->excludes(sweep.get_option(planOnly));
    }
    sweep.add_flag("--quiet", options.quiet, "No progress bar");
}

int SweepCli::Run(const Options& options) {
    SweepPlan plan;
    if (options.merge) {
        plan = SweepPlan::Read(options.out);
    } else {
        if (!options.jobList.empty()) {
            if (const auto problem = SweepPlan::JobListProblem(options.jobList)) {
                throw std::invalid_argument(*problem);
            }
        }
        plan = Plan(options);
        plan.Write();
        if (!options.jobList.empty()) {
            return WriteJobList(plan, options.jobList);
        }
        if (!Play(plan, options.jobs, options.quiet)) {
            return 1;
        }
    }
    const SweepSummary summary = SweepSummary::Read(plan);
    summary.Write();
    plan.ReleaseProgram();
    std::printf("%s\n", summary.Text().c_str());
    std::printf(
        "fryshop-sim: the summary is in %s (summary.csv, summary.txt, bands.svg); each run's table is under "
        "runs/\n",
        plan.outDir.c_str());
    return 0;
}

}  // namespace fry
