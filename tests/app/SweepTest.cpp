/*
 * Checks balance sweeps, which play many simulator runs over seeds, strategies and table sets and
 * sum them up, from two sides. The first three tests call the plan, percentile and job-runner code
 * directly; the rest start the built simulator as a separate program and judge its exit code, its
 * output and the files it leaves. Most of those play the same runs by two routes and demand equal
 * files byte for byte, or spoil a file between playing and merging. Each test works in its own
 * temporary folder, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "state/BalanceTables.h"
#include "support/BuiltProgram.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using Result = testing::BuiltProgram::Result;

// The arguments are one command-line text, not a list, so a path has to go through Quoted before
// it is joined in. A failing exit is not an error here: it comes back in code, with what the
// program printed in output, for the test to judge.
Result RunTool(const std::string& arguments) {
    return testing::BuiltProgram("fryshop-sim").Run(arguments);
}

// This is the quoting the sweep itself offers, which lets a test compare a path inside a planned
// command with Quoted(path) character for character.
std::string Quoted(const std::string& path) {
    return SweepPlan::ShellQuote(path);
}

// The tests read this folder or copy it; changes go into copies, because every other test compares
// against the shipped values.
std::string ShippedTables() {
    return (fs::path(Resources::ContentDir()) / "csvSheet").string();
}

// A copy of the shipped tables with texts replaced, each everywhere it stands.
std::string ChangedTables(const TempDir& dir, const std::string& name,
                          const std::vector<std::array<std::string, 3>>& changes) {
    // The name must be new within dir, since fs::copy creates the folder. Without the recursive
    // option it takes the files directly inside and leaves out subfolders.
    const std::string copy = dir.File(name);
    fs::copy(ShippedTables(), copy);
    for (const auto& [table, from, to] : changes) {
        const std::string file = copy + "/" + table + ".csv";
        std::string text = WholeFile::Read(file);
        // Without this check, a shipped table whose wording has changed would give an unchanged
        // copy, and the tests would compare the shipped tables with themselves. It is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(text.find(from), std::string::npos) << from;
        // The search goes on behind the inserted text. The grid test also replaces ",5,7," by
        // ",5,7,"; resuming at the same position would find that text again for ever.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        AtomicFileWriter::Write(file, text);
    }
    return copy;
}

std::string ChangedTables(const TempDir& dir, const std::string& name, const std::string& table,
                          const std::string& from, const std::string& to) {
    return ChangedTables(dir, name, {{table, from, to}});
}

// A run's table with its tables' name put in another's place.
std::string Renamed(std::string table, const std::string& from, const std::string& to) {
    // The commas on both sides limit the match to a whole field, so a name inside a longer one
    // stays, and so would a name in the first or last column. The search resumes at the same
    // comma, which requires that the new name differs from the old one.
    for (auto at = table.find("," + from + ","); at != std::string::npos;
         at = table.find("," + from + ",", at)) {
        table.replace(at + 1, from.size(), to);
    }
    return table;
}

// The parsers are tried alone first. Then one plan object is completed several times, each time
// with one fault put right and another put in, so the order of the assignments matters: the last
// Complete() succeeds because both the table sets and the days are valid by then.
TEST(SweepPlan, ReadsSeedsAndTableSetsAndRefusesWhatItCannotUse) {
    EXPECT_EQ(SweepPlan::ParseSeeds("3"), (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(SweepPlan::ParseSeeds("1-3,7,10-11"), (std::vector<std::uint64_t>{1, 2, 3, 7, 10, 11}));
    // These are the two largest 64-bit seeds. A loop that counts up while the seed is at most the
    // last one would wrap round to 0 here and not end.
    EXPECT_EQ(SweepPlan::ParseSeeds("18446744073709551614-18446744073709551615").size(), 2u);
    // Refused in turn: nothing, an empty last part, a letter, a negative seed, a backwards range,
    // a seed given twice (2 lies within 1-3), a doubled dash, and a range of 1000001 seeds.
    for (const char* bad : {"", "1,", "a", "-3", "5-2", "1-3,2", "1--2", "1-1000001"}) {
        EXPECT_THROW(SweepPlan::ParseSeeds(bad), std::invalid_argument) << bad;
    }

    // The first "=" ends the name and any later one belongs to the folder. Without a name the
    // folder's last part is used, even behind a closing slash.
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
    // Two sets of one name would share the folder runs/<name>, so the plan is refused although
    // each set is valid by itself.
    plan.tableSets = {{"a", ShippedTables(), {}, "", 0}, {"a", ShippedTables(), {}, "", 0}};
    EXPECT_THROW(plan.Complete(), std::invalid_argument);
    plan.tableSets = {{"a", dir.File("nothing"), {}, "", 0}};
    EXPECT_THROW(plan.Complete(), CSVTableError);
    plan.tableSets = {{"a", ShippedTables(), {}, "", 0}};
    plan.days = 0;
    EXPECT_THROW(plan.Complete(), std::invalid_argument);
    plan.days = 2;
    plan.Complete();
    // The set was given with 0 quests, so Complete() has filled the number in from the tables it
    // read. The 49 follows the shipped quest table and has to be changed along with it.
    EXPECT_EQ(plan.tableSets[0].quests, 49u);
    // The program was given as a bare name. The commands are also played from other working
    // folders, where a relative path would lead elsewhere.
    EXPECT_TRUE(fs::path(plan.program).is_absolute());

    // Every path of a run's command stands as it is in the shell.
    EXPECT_EQ(SweepPlan::ShellQuote("it's a $dir"), "'it'\\''s a $dir'");
}

// The rank is p times (n - 1) in the sorted values, with a straight line between neighbours. For
// ten values and p = 0.1 it is 0.9, which lies between 1 and 2 and gives 1.9; for p = 0.9 it is
// 8.1, between 9 and 10, and gives 9.1. The input is deliberately unsorted.
TEST(SweepSummary, PercentilesLieBetweenTheNearestRanks) {
    const std::vector<double> tenths = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.1), 1.9);
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.5), 5.5);
    EXPECT_DOUBLE_EQ(SweepSummary::Percentile(tenths, 0.9), 9.1);
    EXPECT_EQ(SweepSummary::Percentile({42}, 0.9), 42.0);
    // No values give NaN, which compares unequal even to itself, hence isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(SweepSummary::Percentile({}, 0.5)));
    // Runs that never reach a day count as later than any.
    const double never = std::numeric_limits<double>::infinity();
    // Sorted, this is 3, 5, infinity, and the rank is exactly 1, so the answer is 5. The infinite
    // neighbour must not enter the sum even with weight 0, because 0 times infinity is NaN. In the
    // last case the rank is 1.8, between 4 and infinity, which counts as infinity.
    EXPECT_EQ(SweepSummary::Percentile({3, never, 5}, 0.5), 5.0);
    EXPECT_EQ(SweepSummary::Percentile({3, never, never}, 0.5), never);
    EXPECT_EQ(SweepSummary::Percentile({3, 4, never}, 0.9), never);
}

// Eight jobs run three at a time, and four of them fail in three different ways. The indexes below
// expect the failures in the order of the job list, whatever order the jobs finish in.
TEST(SweepRunner, PlaysEveryJobAndKeepsTheLogsOfThoseThatFail) {
    TempDir dir;
    std::vector<SweepRunner::Job> jobs;
    for (int i = 0; i < 6; ++i) {
        // Jobs 2 and 5 exit with 3, the other four of these with 0. Each prints its own number, so
        // a log that was mixed up with another job's would show.
        jobs.push_back({"echo job " + std::to_string(i) + "; exit " + std::to_string(i % 3 == 2 ? 3 : 0),
                        dir.File("job" + std::to_string(i) + ".log")});
    }
    // In the shell, $$ is its own process id, so the job dies by signal 9 instead of exiting. That
    // is reported the way shells do it, as 128 + 9 = 137.
    jobs.push_back({"kill -9 $$", dir.File("killed.log")});
    // The command itself would succeed, but its log cannot be created in a folder that does not
    // exist; this is the failure with status -1.
    jobs.push_back({"true", dir.File("no/such/folder/job.log")});
    std::size_t heard = 0;
    // The callback keeps the last count it was given. It must reach all eight, so failed jobs
    // count as done too.
    const auto failures = SweepRunner::Run(jobs, 3, [&](std::size_t done) { heard = done; });
    EXPECT_EQ(heard, jobs.size());
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].status, 3);
    EXPECT_EQ(failures[0].logTail, "job " + std::to_string(failures[0].job) + "\n");
    EXPECT_EQ(failures[2].status, 128 + 9);
    EXPECT_EQ(failures[3].status, -1);
    // A log is deleted once its job succeeds and kept when it fails, so what remains in the folder
    // points at the failures.
    EXPECT_FALSE(fs::exists(dir.File("job0.log")));
    EXPECT_TRUE(fs::exists(dir.File("job2.log")));
}

// A tiny sweep, played here in two processes at once: its runs are the very runs the
// simulator plays alone, and the summary says where the table sets differ.
TEST(SweepCliTest, ASweepPlaysTheSameRunsAsSingleRunsAndSumsThemUp) {
    TempDir dir;
    // One quest reward rises from m10000 to m900000, which is what the "gold +" in the summary
    // below rests on. The folder is passed without a name, so the set is called "rich" after it.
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
    // The single run uses the same folder, seed and strategy, so even the column with the tables'
    // name has to agree.
    EXPECT_EQ(WholeFile::Read(out + "/runs/rich/greedy/seed-5.csv"), WholeFile::Read(single));

    // A header and one row per table set, strategy and day.
    const std::string table = WholeFile::Read(out + "/summary.csv");
    // Two table sets, two strategies and two days make 8 rows and a header, 9 lines. The two seeds
    // add none, because they are what each row sums up.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 2 * 2 * 2);
    // rfind with position 0 can match at the very start alone, so this asks whether the text
    // begins with these columns.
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
    // With --job-list the sweep is planned and its commands are written, but nothing is played;
    // the early merge below depends on that.
    const Result planned =
        RunTool(sweep + " --out " + Quoted(dir.File("spread")) + " --job-list " + Quoted(jobs));
    ASSERT_EQ(planned.code, 0) << planned.output;
    EXPECT_NE(planned.output.find("parallel <"), std::string::npos) << planned.output;
    const std::string lines = WholeFile::Read(jobs);
    // Two seeds with one strategy and the one default table set give two commands, one a line.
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

    // As across machines, with this one as the only host ("2/:" plays two at a time here).
    const std::string hosts = dir.File("hosts");
    AtomicFileWriter::Write(hosts, "2/:\n");
    // GNU parallel's exit status is 0 when every job has succeeded, so one failing run stops the
    // test here and not at the merge.
    ASSERT_EQ(std::system(("parallel --will-cite --sshloginfile " + Quoted(hosts) + " < " + Quoted(jobs) +
                           " >/dev/null 2>&1")
                              .c_str()),
              0);
    const Result merged = RunTool("sweep --merge --out " + Quoted(dir.File("spread")));
    ASSERT_EQ(merged.code, 0) << merged.output;
    // The jobs may finish in any order, so equal bytes also show that the order leaves no trace in
    // the summary.
    EXPECT_EQ(WholeFile::Read(dir.File("spread/summary.csv")),
              WholeFile::Read(dir.File("at-once/summary.csv")));
    EXPECT_EQ(WholeFile::Read(dir.File("spread/summary.txt")),
              WholeFile::Read(dir.File("at-once/summary.txt")));
}

// One real run is played, then its table is overwritten with a spoiled one before each merge.
// Every spoiled table is made from the untouched text in kept, so no case carries over into the
// next.
TEST(SweepCliTest, AMergeRefusesRunsThatDoNotBelongToTheSweep) {
    TempDir dir;
    const std::string out = dir.File("sweep");
    ASSERT_EQ(RunTool("sweep --seeds 1 --strategy fryer --days 2 --quiet --out " + Quoted(out)).code, 0);
    const std::string run = out + "/runs/shipped/fryer/seed-1.csv";
    const std::string kept = WholeFile::Read(run);
    const auto secondRow = kept.find('\n', kept.find('\n') + 1) + 1;
    // In a run's table the 16-character content hash stands right before the tables' name, so it
    // is found by stepping back 16 from ",shipped,". The search starts at day 2, which leaves day
    // 1 correct and shows that later rows are checked as well.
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
             // Both texts are 9 characters long, so the other columns stay in place. Every row is
             // changed, which makes the table consistent in itself: it can be told apart by
             // comparing it with the sweep's plan.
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
    // The plan file is overwritten from here on, so the sweep in this folder can no longer be
    // merged. The nested plan has 100000 open brackets; a reader that calls itself once per level
    // could run out of stack before it reported anything.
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

// "The same for every seed" is said only when no seed's run differs: with eleven seeds one
// seed's difference lies beyond the 10-90 % interval, which is then 0 to 0, and is counted.
TEST(SweepCliTest, TheSummarySaysTheSameForEverySeedOnlyWhenNoSeedDiffers) {
    TempDir dir;
    const std::string out = dir.File("sweep");
    // The fryer researches nothing on its first day: both prices play the same runs.
    ASSERT_EQ(RunTool("sweep --seeds 1-11 --strategy fryer --days 1 --quiet "
                      "--set Economy.ResearchPriceBase=10000,8000 --out " +
                      Quoted(out))
                  .code,
              0);
    const std::string against = "Economy.ResearchPriceBase=8000 against Economy.ResearchPriceBase=10000: ";
    EXPECT_NE(WholeFile::Read(out + "/summary.txt").find(against + "no seed's run differs"),
              std::string::npos);
    // One seed's run ends with more gold.
    const std::string run = out + "/runs/Economy.ResearchPriceBase=8000/fryer/seed-11.csv";
    std::string table = WholeFile::Read(run);
    // The text ",20200101," is 10 characters long and gold is the next column. A "1" put before
    // its first digit makes the number larger, as 5000 would become 15000. With one day played
    // there is a single row to change.
    const std::size_t gold = table.find(",20200101,") + 10;
    table.insert(gold, "1");
    AtomicFileWriter::Write(run, table);
    // The merge reads the run tables again and plays nothing, otherwise the edited gold would be
    // lost.
    ASSERT_EQ(RunTool("sweep --merge --out " + Quoted(out)).code, 0);
    const std::string summary = WholeFile::Read(out + "/summary.txt");
    // With eleven seeds the 90 % rank is 0.9 times 10 = 9, the tenth of the sorted differences,
    // which is still 0. The one changed seed is the eleventh, so the interval reads 0.0 % to 0.0 %
    // and the count has to tell of it.
    EXPECT_NE(summary.find(against + "gold 0.0 % (0.0 % to 0.0 %; 1 of 11 seeds differ); the same for every "
                                     "seed: like points,"),
              std::string::npos)
        << summary;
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
    // The set gets the plain name "odd", because the name becomes part of the run's path. The
    // folder's own name goes into the command as a path.
    const Result planned =
        RunTool("sweep --seeds 3 --strategy fryer --days 1 --quiet --tables odd=" + Quoted(odd) + " --out " +
                Quoted(out) + " --job-list " + Quoted(jobs));
    ASSERT_EQ(planned.code, 0) << planned.output;
    const std::string lines = WholeFile::Read(jobs);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    const std::string work = dir.File("work");
    fs::create_directories(work);
    // The lines are played from an empty folder. Had the shell run any part of a name, touch would
    // have left a file there; the folder above is looked at as well.
    ASSERT_EQ(std::system(("cd " + Quoted(work) + " && sh " + Quoted(jobs) + " >/dev/null 2>&1").c_str()), 0);
    EXPECT_TRUE(fs::exists(out + "/runs/odd/fryer/seed-3.csv"));
    for (const char* name : {"pwned", "pwned2", "pwned3", "pwned4"}) {
        EXPECT_FALSE(fs::exists(fs::path(work) / name)) << name;
        EXPECT_FALSE(fs::exists(dir.File(name))) << name;
    }
    const Result merged = RunTool("sweep --merge --out " + Quoted(out));
    EXPECT_EQ(merged.code, 0) << merged.output;

    // The list goes beyond line breaks: 0x7f lies above the printable characters, not below 0x20
    // like the others, and needs a check of its own. Each one is tried in the tables folder, the
    // output folder and the job list's own path.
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

// A grid of settings made in memory plays the very runs that folders edited by hand play:
// the same cells, the same hash, the same tables row for row; the single run plays the same
// with the same settings, and a grid of them into one table.
TEST(SweepCliTest, ASetGridPlaysTheSameRunsAsHandMadeTableFolders) {
    TempDir dir;
    const std::string common = "sweep --seeds 2-3 --strategy greedy --days 3 --quiet";
    const Result grid =
        RunTool(common + " --set Economy.ResearchPriceBase=10000,8000 --set Buffs.Days=7,5 --out " +
                Quoted(dir.File("grid")));
    ASSERT_EQ(grid.code, 0) << grid.output;
    // The first setting changes slowest, and a point's name joins its settings with "+" in the
    // order of the command line. The first point has the shipped values.
    const struct {
        const char* research;
        const char* days;
        std::string name;
    } sets[] = {{"10000", "7", "Economy.ResearchPriceBase=10000+Buffs.Days=7"},
                {"10000", "5", "Economy.ResearchPriceBase=10000+Buffs.Days=5"},
                {"8000", "7", "Economy.ResearchPriceBase=8000+Buffs.Days=7"},
                {"8000", "5", "Economy.ResearchPriceBase=8000+Buffs.Days=5"}};
    // Each turn adds one folder to the same command, so all four points are played by a single
    // sweep, as in the grid.
    std::string made = common + " --out " + Quoted(dir.File("made"));
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        const std::string folder =
            ChangedTables(dir, "m" + std::to_string(i),
                          {{"Economy", "ResearchPriceBase,10000,",
                            std::string("ResearchPriceBase,") + sets[i].research + ","},
                           {"Buffs", ",5,7,", std::string(",5,") + sets[i].days + ","}});
        made += " --tables m" + std::to_string(i) + "=" + Quoted(folder);
    }
    const Result byHand = RunTool(made);
    ASSERT_EQ(byHand.code, 0) << byHand.output;
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        for (const char* seed : {"2", "3"}) {
            const std::string run = std::string("/greedy/seed-") + seed + ".csv";
            const std::string inMemory = WholeFile::Read(dir.File("grid") + "/runs/" + sets[i].name + run);
            EXPECT_NE(inMemory.find("," + sets[i].name + ","), std::string::npos);
            // With the name swapped the rest must agree to the byte. That includes the content
            // hash, so tables changed in memory have to hash like files with the same values.
            EXPECT_EQ(Renamed(inMemory, sets[i].name, "m" + std::to_string(i)),
                      WholeFile::Read(dir.File("made") + "/runs/m" + std::to_string(i) + run))
                << sets[i].name << " seed " << seed;
        }
    }
    // The first point is the shipped tables themselves, and the one the others are compared with.
    const std::string summary = WholeFile::Read(dir.File("grid") + "/summary.txt");
    EXPECT_NE(summary.find("Economy.ResearchPriceBase=10000+Buffs.Days=7  tables " +
                           BalanceTables::Load(ShippedTables()).contentHash),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("Economy.ResearchPriceBase=8000+Buffs.Days=5 against "
                           "Economy.ResearchPriceBase=10000+Buffs.Days=7: gold "),
              std::string::npos)
        << summary;
    // runs.csv: a row per run, a column per setting.
    const std::string runs = WholeFile::Read(dir.File("grid") + "/runs.csv");
    // Four points with two seeds each make 8 rows and the header.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 1 + 4 * 2);
    EXPECT_EQ(
        runs.rfind("build,tables,content,dir,strategy,seed,Economy.ResearchPriceBase,Buffs.Days,days,gold,",
                   0),
        0u)
        << runs;
    // Read against the header: strategy greedy, seed 3, research price 8000, buff days 5, and 3
    // days played.
    EXPECT_NE(runs.find(",greedy,3,8000,5,3,"), std::string::npos) << runs;

    const std::string single = dir.File("single.csv");
    const Result alone = RunTool(
        "--days 3 --seed 3 --strategy greedy --quiet --set Economy.ResearchPriceBase=8000 "
        "--set Buffs.Days=5 --csv " +
        Quoted(single));
    ASSERT_EQ(alone.code, 0) << alone.output;
    EXPECT_EQ(WholeFile::Read(single),
              WholeFile::Read(dir.File("grid") + "/runs/" + sets[3].name + "/greedy/seed-3.csv"));
    // The settings come in the other order here, so the names begin with Buffs.Days. Two points of
    // three days each give 6 rows below one header.
    const std::string both = dir.File("both.csv");
    const Result two = RunTool(
        "--days 3 --seed 3 --strategy greedy --quiet --set Buffs.Days=7,5 "
        "--set Economy.ResearchPriceBase=8000 --csv " +
        Quoted(both));
    ASSERT_EQ(two.code, 0) << two.output;
    const std::string table = WholeFile::Read(both);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 2 * 3);
    EXPECT_NE(table.find(",Buffs.Days=7+Economy.ResearchPriceBase=8000,greedy,3,1,"), std::string::npos)
        << table;
    EXPECT_NE(table.find(",Buffs.Days=5+Economy.ResearchPriceBase=8000,greedy,3,3,"), std::string::npos)
        << table;
}

TEST(SweepCliTest, ASettingThatCannotBeIsRefusedBeforeAnythingIsPlayed) {
    TempDir dir;
    // Code 2 stands for arguments that are wrong by themselves or do not go together, code 1 for
    // those that fail once the tables are consulted. "1,000" is a list to the option, the values 1
    // and 000, and the second is refused for its leading zero.
    const struct {
        std::string arguments;
        int code;
        std::string says;
    } cases[] = {
        {"--set Nope.Value=1", 1, "there is no table \"Nope\""},
        {"--set Economy.NoSuchRow=1", 1, "there is no"},
        {"--set Buffs.Frying=3", 1, "holds several numbers"},
        {"--set Economy.ResearchPriceBase=1,000", 2, "starts with a needless 0"},
        {"--set Economy.ResearchPriceBase=ten", 2, "is not a plain number"},
        {"--set Economy.ResearchPriceBase=8000,8000", 2, "given twice"},
        // One cell by two names, or a column and one of its rows: which value would it hold?
        {"--set Economy.ResearchPriceBase=8000 --set Economy.ResearchPriceBase.Value=9000", 1,
         "--set Economy.ResearchPriceBase=8000 and --set Economy.ResearchPriceBase.Value=9000 change the "
         "same cell"},
        {"--set Buffs.Days=5 --set Buffs.Frying.Days=6", 1, "change the same cell (column \"Days\" of"},
        {"--set Economy=8000", 2, "is not a cell's name"},
        {"--set ChickenQuestReward.3.Reward=5", 1, "rewards are paid from the tables folder"},
        {"--set Economy.ResearchPriceBase=1,2 --save " + Quoted(dir.File("s.save")), 2,
         "--save holds one run"},
        {"--set Economy.ResearchPriceBase=1,2 --tables-name x", 2,
         "--tables-name names the tables of one run"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool("--days 1 --quiet --csv " + Quoted(dir.File("o.csv")) + " " + c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
        EXPECT_FALSE(fs::exists(dir.File("o.csv"))) << c.arguments;
    }
    // A value the table cannot hold is named with its file, line and column, as in a file.
    const Result r = RunTool("--days 1 --quiet --set Economy.ResearchPriceBase=-5");
    // As an argument -5 is a number, so the option takes it; the refusal comes from the table's
    // own check, hence code 1 and a place in Economy.csv.
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("Economy.csv, line 4, column \"Value\""), std::string::npos) << r.output;
    // A sweep refuses the same before it plans anything.
    const Result sweep =
        RunTool("sweep --seeds 1 --days 1 --quiet --set Nope.Value=1 --out " + Quoted(dir.File("s")));
    EXPECT_EQ(sweep.code, 1) << sweep.output;
    EXPECT_NE(sweep.output.find("there is no table \"Nope\""), std::string::npos) << sweep.output;
    EXPECT_FALSE(fs::exists(dir.File("s/sweep.json")));
}

// A plan file written by hand plays a sweep; the sweep.json it writes plays it again, to the
// same summary, table and runs; a plan that no longer fits its tables is refused.
TEST(SweepCliTest, APlanFilePlaysTwiceToTheSameSummary) {
    TempDir dir;
    // The copy stands beside plan.json, which names it by the relative folder "tables". The cases
    // further down reuse that path, so they are written over the same plan file.
    fs::copy(ShippedTables(), dir.File("tables"));
    const std::string plan = dir.File("plan.json");
    AtomicFileWriter::Write(plan,
                            R"({"format": "fryshop-sweep", "version": 2, "days": 3, "seeds": "4-5",
                                "strategies": ["fryer", "greedy"],
                                "tables": [{"name": "base", "dir": "tables"}],
                                "set": ["Economy.ResearchPriceBase=10000,8000"]})");
    const Result first =
        RunTool("sweep --quiet --plan " + Quoted(plan) + " --out " + Quoted(dir.File("first")));
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(fs::exists(dir.File("first/runs/base+Economy.ResearchPriceBase=8000/greedy/seed-5.csv")));
    const std::string written = dir.File("first/sweep.json");
    const Result again =
        RunTool("sweep --quiet --plan " + Quoted(written) + " --out " + Quoted(dir.File("again")));
    ASSERT_EQ(again.code, 0) << again.output;
    for (const char* file : {"summary.txt", "summary.csv", "runs.csv"}) {
        EXPECT_EQ(WholeFile::Read(dir.File("again/") + file), WholeFile::Read(dir.File("first/") + file))
            << file;
    }
    const std::string plannedAgain = WholeFile::Read(dir.File("again/sweep.json"));
    std::string replanned = WholeFile::Read(written);
    // The plan holds its output folder. With that one text exchanged the two plans must be equal,
    // so playing a written plan again adds or loses nothing.
    replanned.replace(replanned.find(dir.File("first")), dir.File("first").size(), dir.File("again"));
    EXPECT_EQ(plannedAgain, replanned);

    const std::string hash = BalanceTables::Load(ShippedTables()).contentHash;
    std::string changed = WholeFile::Read(written);
    // Here the plan is altered and the tables are not, but the effect is the same as editing the
    // tables after planning: the hash in the plan no longer fits.
    changed.replace(changed.find(hash), hash.size(), "0123456789abcdef");
    const struct {
        std::string plan;
        std::string says;
    } cases[] = {
        {changed, "hash to " + hash + ", not to the plan's 0123456789abcdef: they changed"},
        {R"({"format": "fryshop-sweep", "version": 3, "days": 3})", "another version"},
        {R"({"format": "fryshop-sweep", "version": 2, "seeds": "1"})", "\"days\" must be"},
        {R"({"format": "fryshop-sweep", "version": 2, "days": 3, "seeds": "3-1", "strategies": ["fryer"]})",
         "runs backwards"},
        {R"({"format": "fryshop-sweep", "version": 2, "days": 3, "seeds": "1", "strategies": ["fryer"],
             "set": ["Economy.Nope=1"]})",
         "there is no"},
        {R"({"format": "fryshop-sweep", "version": 2, "days": 3, "seeds": "1", "strategies": ["fryer"],
             "tables": [{"dir": "tables", "set": ["Buffs.Days=3,4"]}]})",
         "gives one value to each name"},
        {"[" + std::string(100000, '[') + "]", "nests deeper"},
    };
    for (const auto& c : cases) {
        AtomicFileWriter::Write(plan, c.plan);
        const Result r =
            RunTool("sweep --quiet --plan " + Quoted(plan) + " --out " + Quoted(dir.File("bad")));
        EXPECT_EQ(r.code, 1) << c.plan;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // A plan already fixes its seeds, so giving both is an error in the arguments, code 2.
    EXPECT_EQ(RunTool("sweep --plan " + Quoted(written) + " --seeds 1 --out " + Quoted(dir.File("bad"))).code,
              2);
}

// The job list played as a Slurm job array (the script the sweep writes, run as a cluster's
// nodes run it, one task a line, and with the offset of a second array), one of its runs
// written on "another machine" and merged from there: the summary is the sweep's played here.
TEST(SweepCliTest, TheJobListPlaysAsASlurmArrayAndMergesFromWhereverTheRunsWent) {
    TempDir dir;
    const std::string sweep = "sweep --seeds 1-3 --strategy fryer --days 2 --quiet";
    ASSERT_EQ(RunTool(sweep + " --out " + Quoted(dir.File("here"))).code, 0);
    const std::string jobs = dir.File("jobs.txt");
    const Result planned =
        RunTool(sweep + " --out " + Quoted(dir.File("spread")) + " --job-list " + Quoted(jobs));
    ASSERT_EQ(planned.code, 0) << planned.output;
    const std::string script = dir.File("spread/slurm-array.sh");
    EXPECT_NE(planned.output.find("sbatch --array=1-3 " + Quoted(script) + " " + Quoted(jobs)),
              std::string::npos)
        << planned.output;
    // Slurm hands each task its number in SLURM_ARRAY_TASK_ID; setting it by hand plays one task
    // without a cluster. The id goes in unquoted, so it has to be a plain word. The result is 0
    // when the script succeeds.
    const auto task = [&](const std::string& id, const std::string& arguments) {
        return std::system(("cd " + Quoted(dir.path()) + " && SLURM_ARRAY_TASK_ID=" + id + " sh " +
                            Quoted(script) + " " + arguments + " >/dev/null 2>&1")
                               .c_str());
    };
    EXPECT_EQ(task("1", Quoted(jobs)), 0);
    EXPECT_EQ(task("1", Quoted(jobs) + " 1"), 0);
    // A number past the three lines, a number that is none, and no number at all must each fail,
    // otherwise an array of the wrong size would seem to have played everything.
    EXPECT_NE(task("4", Quoted(jobs)), 0);
    EXPECT_NE(task("x", Quoted(jobs)), 0);
    EXPECT_NE(std::system(("sh " + Quoted(script) + " " + Quoted(jobs) + " >/dev/null 2>&1").c_str()), 0);
    // The third run is played elsewhere, and its table comes back in a copy of runs/.
    EXPECT_EQ(task("3", Quoted(jobs)), 0);
    // The table is moved, not copied, so the sweep's own folder really lacks seed 3 and the merge
    // without --from has to report 1 of 3.
    const std::string run = "runs/shipped/fryer/seed-3.csv";
    fs::create_directories(dir.File("elsewhere/runs/shipped/fryer"));
    fs::rename(dir.File("spread/") + run, dir.File("elsewhere/") + run);
    const Result missing = RunTool("sweep --merge --out " + Quoted(dir.File("spread")));
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("1 of the sweep's 3 runs have no table yet"), std::string::npos)
        << missing.output;
    // --from takes either the folder that holds runs/ or runs/ itself, and both must lead to the
    // same files.
    for (const std::string& from : {dir.File("elsewhere"), dir.File("elsewhere/runs")}) {
        const Result merged =
            RunTool("sweep --merge --out " + Quoted(dir.File("spread")) + " --from " + Quoted(from));
        ASSERT_EQ(merged.code, 0) << merged.output;
        for (const char* file : {"summary.txt", "summary.csv", "runs.csv"}) {
            EXPECT_EQ(WholeFile::Read(dir.File("spread/") + file), WholeFile::Read(dir.File("here/") + file))
                << file;
        }
    }
    // --from has a meaning for a merge alone; with a sweep to be played it is an argument error,
    // code 2.
    EXPECT_EQ(RunTool("sweep --out " + Quoted(dir.File("spread")) + " --from " + Quoted(dir.path())).code, 2);
}

}  // namespace
}  // namespace fry
