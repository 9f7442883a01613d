#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "BuildSettings.h"
#include "SweepPlan.h"
#include "SweepRunner.h"
#include "SweepSummary.h"
#include "core/CSVTableError.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "state/AtomicFileWriter.h"
#include "support/BuiltProgram.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using Result = testing::BuiltProgram::Result;

Result RunTool(const std::string& arguments) {
    return testing::BuiltProgram("fryshop-sim").Run(arguments);
}

std::string Quoted(const std::string& path) {
    return SweepPlan::ShellQuote(path);
}

std::string ShippedTables() {
    return (fs::path(Resources::ContentDir()) / "csvSheet").string();
}

// A copy of the shipped tables with one text replaced.
std::string ChangedTables(const TempDir& dir, const std::string& name, const std::string& table,
                          const std::string& from, const std::string& to) {
    const std::string copy = dir.File(name);
    fs::copy(ShippedTables(), copy);
    const std::string file = copy + "/" + table + ".csv";
    std::string text = WholeFile::Read(file);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    AtomicFileWriter::Write(file, text.replace(at, from.size(), to));
    return copy;
}

TEST(SweepPlan, ReadsSeedsAndTableSetsAndRefusesWhatItCannotUse) {
    EXPECT_EQ(SweepPlan::ParseSeeds("3"), (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(SweepPlan::ParseSeeds("1-3,7,10-11"), (std::vector<std::uint64_t>{1, 2, 3, 7, 10, 11}));
    EXPECT_EQ(SweepPlan::ParseSeeds("18446744073709551614-18446744073709551615").size(), 2u);
    for (const char* bad : {"", "1,", "a", "-3", "5-2", "1-3,2", "1--2", "1-1000001"}) {
        EXPECT_THROW(SweepPlan::ParseSeeds(bad), std::invalid_argument) << bad;
    }

    const SweepPlan::TableSet named = SweepPlan::ParseTableSet("cheap-buffs=/tmp/a=b/x");
    EXPECT_EQ(named.name, "cheap-buffs");
    EXPECT_EQ(named.dir, "/tmp/a=b/x");
    EXPECT_EQ(SweepPlan::ParseTableSet("variants/v2/").name, "v2");
    EXPECT_EQ(SweepPlan::ParseTableSet("n=./a=b").dir, "./a=b");
    // A folder whose name cannot name the set asks for one.
    for (const char* bad : {"x=", "/", "my tables", "./a=b"}) {
        EXPECT_THROW(SweepPlan::ParseTableSet(bad), std::invalid_argument) << bad;
    }

    TempDir dir;
    SweepPlan plan;
    plan.program = "fryshop-sim";
    plan.contentDir = Resources::ContentDir();
    plan.outDir = dir.File("out");
    plan.seeds = {1};
    plan.strategies = {Strategy(Strategy::Kind::Greedy)};
    plan.tableSets = {{"a", ShippedTables(), "", 0}, {"a", ShippedTables(), "", 0}};
    EXPECT_THROW(plan.Complete(), std::invalid_argument);
    plan.tableSets = {{"a", dir.File("nothing"), "", 0}};
    EXPECT_THROW(plan.Complete(), CSVTableError);
    plan.tableSets = {{"a", ShippedTables(), "", 0}};
    plan.days = 0;
    EXPECT_THROW(plan.Complete(), std::invalid_argument);
    plan.days = 2;
    plan.Complete();
    EXPECT_EQ(plan.tableSets[0].quests, 49u);
    EXPECT_TRUE(fs::path(plan.program).is_absolute());

    // Every path of a run's command stands as it is in the shell.
    EXPECT_EQ(SweepPlan::ShellQuote("it's a $dir"), "'it'\\''s a $dir'");
}

TEST(SweepSummary, PercentilesLieBetweenTheNearestRanks) {
    const std::vector<double> tenths = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.1), 1.9);
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.5), 5.5);
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.9), 9.1);
    EXPECT_EQ(SweepSummary::Percentile({42}, 0.9), 42.0);
    EXPECT_TRUE(std::isnan(SweepSummary::Percentile({}, 0.5)));
    // Runs that never reach a day count as later than any.
    const double never = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SweepSummary::Percentile({3, never, 5}, 0.5), 5.0);
    EXPECT_EQ(SweepSummary::Percentile({3, never, never}, 0.5), never);
    EXPECT_EQ(SweepSummary::Percentile({3, 4, never}, 0.9), never);
}

TEST(SweepRunner, PlaysEveryJobAndKeepsTheLogsOfThoseThatFail) {
    TempDir dir;
    std::vector<SweepRunner::Job> jobs;
    for (int i = 0; i < 6; ++i) {
        jobs.push_back({"echo job " + std::to_string(i) + "; exit " + std::to_string(i % 3 == 2 ? 3 : 0),
                        dir.File("job" + std::to_string(i) + ".log")});
    }
    jobs.push_back({"kill -9 $$", dir.File("killed.log")});
    jobs.push_back({"true", dir.File("no/such/folder/job.log")});
    std::size_t heard = 0;
    const auto failures = SweepRunner::Run(jobs, 3, [&](std::size_t done) { heard = done; });
    EXPECT_EQ(heard, jobs.size());
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].status, 3);
    EXPECT_EQ(failures[0].logTail, "job " + std::to_string(failures[0].job) + "\n");
    EXPECT_EQ(failures[2].status, 128 + 9);
    EXPECT_EQ(failures[3].status, -1);
    EXPECT_FALSE(fs::exists(dir.File("job0.log")));
    EXPECT_TRUE(fs::exists(dir.File("job2.log")));
}

// A tiny sweep, played here in two processes at once: its runs are the very runs the
// simulator plays alone, and the summary says where the table sets differ.
TEST(SweepCliTest, ASweepPlaysTheSameRunsAsSingleRunsAndSumsThemUp) {
    TempDir dir;
    const std::string rich = ChangedTables(dir, "rich", "ChickenQuestReward", "BuyRawChickenCount,1,m10000",
                                           "BuyRawChickenCount,1,m900000");
    const std::string out = dir.File("sweep");
    const Result r =
        RunTool("sweep --seeds 4-5 --strategy fryer,greedy --days 2 --jobs 2 --quiet --tables shipped=" +
                Quoted(ShippedTables()) + " --tables " + Quoted(rich) + " --out " + Quoted(out));
    ASSERT_EQ(r.code, 0) << r.output;
    const std::string single = dir.File("single.csv");
    const Result alone = RunTool("--days 2 --seed 5 --strategy greedy --quiet --tables " + Quoted(rich) +
                                 " --csv " + Quoted(single));
    ASSERT_EQ(alone.code, 0) << alone.output;
    EXPECT_EQ(WholeFile::Read(out + "/runs/rich/greedy/seed-5.csv"), WholeFile::Read(single));

    // A header and one row per table set, strategy and day.
    const std::string table = WholeFile::Read(out + "/summary.csv");
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 2 * 2 * 2);
    EXPECT_EQ(table.rfind("build,tables,content,strategy,day,runs,gold_p10,gold_p50,gold_p90,", 0), 0u);
    EXPECT_NE(table.find(",rich,"), std::string::npos);
    const std::string text = WholeFile::Read(out + "/summary.txt");
    EXPECT_NE(text.find("a sweep of 2 seeds (4 to 5), 2 days each; 2 strategies x 2 table sets = 8 runs"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("rich against shipped: gold +"), std::string::npos) << text;
    EXPECT_NE(r.output.find("rich against shipped"), std::string::npos) << r.output;
    const std::string svg = WholeFile::Read(out + "/bands.svg");
    EXPECT_NE(svg.find("rich, greedy"), std::string::npos);
    EXPECT_NE(svg.find("<polygon"), std::string::npos);
    EXPECT_NE(svg.find("FryShop " + std::string(build::kVersion) + "; tables shipped "), std::string::npos);
    EXPECT_FALSE(fs::exists(out + "/runs/rich/greedy/seed-5.log"));
    // The program the runs used is let go once they are merged.
    EXPECT_FALSE(fs::exists(out + "/program"));
}

// The same sweep as a job list played by GNU parallel and merged afterwards: the merge is
// the same, byte for byte, as the sweep played at once.
TEST(SweepCliTest, AJobListPlayedByGnuParallelMergesToTheSameSummary) {
    if (std::system("parallel --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh installs it)";
    }
    TempDir dir;
    const std::string sweep = "sweep --seeds 2,9 --strategy fryer --days 2 --quiet";
    const Result atOnce = RunTool(sweep + " --out " + Quoted(dir.File("at-once")));
    ASSERT_EQ(atOnce.code, 0) << atOnce.output;
    const std::string jobs = dir.File("jobs.txt");
    const Result planned =
        RunTool(sweep + " --out " + Quoted(dir.File("spread")) + " --job-list " + Quoted(jobs));
    ASSERT_EQ(planned.code, 0) << planned.output;
    EXPECT_NE(planned.output.find("parallel <"), std::string::npos) << planned.output;
    const std::string lines = WholeFile::Read(jobs);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    // Every job plays the program kept with the sweep, whatever is built meanwhile.
    const std::string kept = dir.File("spread/program/fryshop-sim");
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(lines.rfind(Quoted(kept) + " --content ", 0), 0u) << lines;

    // Merging before the runs are played names what is missing.
    const Result early = RunTool("sweep --merge --out " + Quoted(dir.File("spread")));
    EXPECT_EQ(early.code, 1);
    EXPECT_NE(early.output.find("2 of the sweep's 2 runs have no table yet"), std::string::npos)
        << early.output;

    ASSERT_EQ(std::system(("parallel --will-cite -j 2 < " + Quoted(jobs) + " >/dev/null 2>&1").c_str()), 0);
    const Result merged = RunTool("sweep --merge --out " + Quoted(dir.File("spread")));
    ASSERT_EQ(merged.code, 0) << merged.output;
    EXPECT_EQ(WholeFile::Read(dir.File("spread/summary.csv")),
              WholeFile::Read(dir.File("at-once/summary.csv")));
    EXPECT_EQ(WholeFile::Read(dir.File("spread/summary.txt")),
              WholeFile::Read(dir.File("at-once/summary.txt")));
}

TEST(SweepCliTest, AMergeRefusesRunsThatDoNotBelongToTheSweep) {
    TempDir dir;
    const std::string out = dir.File("sweep");
    ASSERT_EQ(RunTool("sweep --seeds 1 --strategy fryer --days 2 --quiet --out " + Quoted(out)).code, 0);
    const std::string run = out + "/runs/shipped/fryer/seed-1.csv";
    const std::string kept = WholeFile::Read(run);
    const auto secondRow = kept.find('\n', kept.find('\n') + 1) + 1;
    const struct {
        std::string table;
        std::string says;
    } cases[] = {
        // Played with other tables than the sweep's.
        {std::string(kept).replace(kept.find(",shipped,", secondRow) - 16, 16, "0123456789abcdef"),
         "seed-1.csv, line 3, column \"content\": \"0123456789abcdef\" does not fit the sweep"},
        // Cut short.
        {kept.substr(0, secondRow), "the run has 1 of the sweep's 2 days"},
        // Another seed's table in this one's place.
        {[&] {
             std::string t = kept;
             for (std::size_t at = 0; (at = t.find(",fryer,1,", at)) != std::string::npos;) {
                 t.replace(at, 9, ",fryer,7,");
             }
             return t;
         }(),
         "column \"seed\": \"7\" does not fit the sweep: the run belongs to the seed 1"},
    };
    for (const auto& c : cases) {
        AtomicFileWriter::Write(run, c.table);
        const Result r = RunTool("sweep --merge --out " + Quoted(out));
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // Plans that are not one: members missing, nested far too deep for the reader to walk.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& [plan, says] : std::initializer_list<std::pair<std::string, std::string>>{
             {"{\"format\":\"fryshop-sweep\",\"version\":1}", "sweep.json: \"build\" must be a text"},
             {"{\"format\":\"fryshop-sweep\",\"version\":1,\"seeds\":" + deep + "}",
              "sweep.json: the JSON nests deeper than 64 levels"}}) {
        AtomicFileWriter::Write(out + "/sweep.json", plan);
        const Result r = RunTool("sweep --merge --out " + Quoted(out));
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.output.find(says), std::string::npos) << r.output;
    }
    EXPECT_NE(RunTool("sweep --merge --days 3 --out " + Quoted(out)).code, 0);
    EXPECT_NE(RunTool("sweep --seeds 1 --out").code, 0);
}

// A folder's name reaches the job list's lines as it is, quotes, "$(...)" and backquotes
// included, and runs nothing when the lines are played; a control character (a line break
// would make two lines of one command) is refused with the name shown quoted.
TEST(SweepCliTest, TheJobListCarriesEveryNameAsItIsAndRefusesControlCharacters) {
    TempDir dir;
    const std::string odd = dir.File("it's $(touch pwned) `touch pwned2` \\ ; touch pwned3");
    fs::copy(ShippedTables(), odd);
    const std::string out = dir.File("sweep $(touch pwned4)");
    const std::string jobs = dir.File("jobs.txt");
    const Result planned =
        RunTool("sweep --seeds 3 --strategy fryer --days 1 --quiet --tables odd=" + Quoted(odd) + " --out " +
                Quoted(out) + " --job-list " + Quoted(jobs));
    ASSERT_EQ(planned.code, 0) << planned.output;
    const std::string lines = WholeFile::Read(jobs);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    const std::string work = dir.File("work");
    fs::create_directories(work);
    ASSERT_EQ(std::system(("cd " + Quoted(work) + " && sh " + Quoted(jobs) + " >/dev/null 2>&1").c_str()), 0);
    EXPECT_TRUE(fs::exists(out + "/runs/odd/fryer/seed-3.csv"));
    for (const char* name : {"pwned", "pwned2", "pwned3", "pwned4"}) {
        EXPECT_FALSE(fs::exists(fs::path(work) / name)) << name;
        EXPECT_FALSE(fs::exists(dir.File(name))) << name;
    }
    const Result merged = RunTool("sweep --merge --out " + Quoted(out));
    EXPECT_EQ(merged.code, 0) << merged.output;

    for (const std::string control : {"\n", "\r", "\t", "\x1b[31m", "\x7f"}) {
        const std::string bent = dir.File("tables" + control + "touch pwned");
        fs::create_directories(bent);
        const std::string list = " --job-list " + Quoted(dir.File("bent-jobs.txt"));
        for (const std::string& arguments :
             {"--tables bent=" + Quoted(bent) + " --out " + Quoted(dir.File("bent")) + list,
              "--out " + Quoted(dir.File("out" + control + "x")) + list,
              "--out " + Quoted(dir.File("plain")) + " --job-list " + Quoted(dir.File("j" + control))}) {
            const Result r = RunTool("sweep --seeds 1 --days 1 --quiet " + arguments);
            EXPECT_EQ(r.code, 1) << arguments;
            EXPECT_NE(r.output.find("holds a control character"), std::string::npos) << r.output;
        }
        EXPECT_FALSE(fs::exists(dir.File("bent-jobs.txt")));
    }
}

}  // namespace
}  // namespace fry
