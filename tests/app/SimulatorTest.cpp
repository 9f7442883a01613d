/*
 * Plays the shop simulator in two ways: in process, through Simulation, and as the built
 * fryshop-sim program, whose exit code and output are checked. Runs write their table, plot, save
 * and record into a temporary folder, and the tests read these files back or feed them to a later
 * run as its start or its recording. Runs with changed balance tables work on a copy of the
 * shipped ones. The writers of cells, pictures and progress lines are also tested directly, with
 * small inputs worked out by hand.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "CsvWriter.h"
#include "DayReport.h"
#include "ProgressBar.h"
#include "RunTable.h"
#include "Simulation.h"
#include "SvgPlot.h"
#include "core/Calendar.h"
#include "engine/Resources.h"
#include "engine/headless/TempDir.h"
#include "sim/TimeManager.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "support/BuiltProgram.h"
#include "support/CommaLocale.h"

namespace fry {
namespace {

// The four outputs share the tag as their base name, so runs in one folder need different tags or
// the later one overwrites the earlier one's files. The paths point into dir, which has to outlive
// the run and the reading of its files.
SimOptions Options(Strategy::Kind kind, int days, std::uint64_t seed, const TempDir& dir,
                   const std::string& tag) {
    SimOptions o;
    o.strategy = Strategy(kind);
    o.days = days;
    o.seed = seed;
    o.progress = false;
    o.csvFile = dir.File(tag + ".csv");
    o.plotFile = dir.File(tag + ".svg");
    o.saveFile = dir.File(tag + ".save");
    o.recordJsonFile = dir.File(tag + ".json");
    return o;
}

// Returns the final record as JSON text, so two runs can be compared as strings; the output files
// stay behind for the caller to read.
std::string PlayRun(const SimOptions& o) {
    Simulation sim(o);
    sim.Run();
    return sim.FinalRecord();
}

TEST(SimulatorTest, TheSameSeedStrategyAndStartGiveTheSameTableAndRecord) {
    TempDir dir;
    for (const Strategy::Kind kind : {Strategy::Kind::Fryer, Strategy::Kind::Greedy}) {
        const std::string name = Strategy(kind).name();
        const std::string a = PlayRun(Options(kind, 6, 99, dir, name + "-a"));
        const std::string b = PlayRun(Options(kind, 6, 99, dir, name + "-b"));
        EXPECT_EQ(a, b) << name;
        EXPECT_EQ(Simulation::ReadFile(dir.File(name + "-a.csv")),
                  Simulation::ReadFile(dir.File(name + "-b.csv")))
            << name;
        EXPECT_EQ(Simulation::ReadFile(dir.File(name + "-a.svg")),
                  Simulation::ReadFile(dir.File(name + "-b.svg")))
            << name;
        // The save files differ (each seal has a fresh IV) but hold the same record.
        EXPECT_EQ(
            SaveFileCodec::OpenText(Simulation::ReadFile(dir.File(name + "-a.save")), build::kSavePassword),
            a);
        // The JSON file is the same text as the final record with a newline added.
        EXPECT_EQ(Simulation::ReadFile(dir.File(name + "-a.json")), a + "\n");
    }
    // Another seed plays another game.
    EXPECT_NE(PlayRun(Options(Strategy::Kind::Fryer, 6, 100, dir, "other")),
              PlayRun(Options(Strategy::Kind::Fryer, 6, 99, dir, "again")));
}

TEST(SimulatorTest, ARunFromASaveGoesOnFromItsDayTheSameWayEachTime) {
    TempDir dir;
    // Besides giving the record to compare with, this run writes first.save, which the later runs
    // start from.
    const std::string first = PlayRun(Options(Strategy::Kind::Greedy, 4, 5, dir, "first"));
    SimOptions later = Options(Strategy::Kind::Greedy, 3, 6, dir, "later");
    later.startFile = dir.File("first.save");
    const std::string a = PlayRun(later);
    // Only the table gets a new name. The second run overwrites the first one's plot, save and
    // record, so the two are compared by their tables and by the returned text.
    later.csvFile = dir.File("later-b.csv");
    const std::string b = PlayRun(later);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Simulation::ReadFile(dir.File("later.csv")), Simulation::ReadFile(dir.File("later-b.csv")));

    const MainSave start = RecordJson<MainSave>::FromJson(nlohmann::ordered_json::parse(first));
    const MainSave end = RecordJson<MainSave>::FromJson(nlohmann::ordered_json::parse(a));
    // Dates are whole numbers such as 20200131, so adding 3 to one could give a day that does not
    // exist; the sum goes through the calendar instead.
    EXPECT_EQ(end.inGameDate, Calendar::ToDate(Calendar::AddDate(start.inGameDate, 3)));
    EXPECT_EQ(end.shopName.Get(), "Sim Fried");
    EXPECT_GE(end.chickenLevel, start.chickenLevel);
}

TEST(SimulatorTest, EachStrategyPlaysItsWay) {
    TempDir dir;
    // The lambda's deduced return type is a value, so the reports are copied out before sim is
    // destroyed at the closing brace.
    const auto days = [&](Strategy::Kind kind, int n) {
        Simulation sim(Options(kind, n, 3, dir, Strategy(kind).name()));
        sim.Run();
        return sim.days();
    };
    // Idle: one chicken bought and never fried; the customers find nothing all evening.
    const auto idle = days(Strategy::Kind::Idle, 3);
    // An assertion rather than an expectation, because idle[0] and idle[1] are indexed below.
    ASSERT_EQ(idle.size(), 3u);
    for (const DayReport& d : idle) {
        EXPECT_EQ(d.sold, 0.0);
        EXPECT_FALSE(d.soldOut);
        EXPECT_EQ(d.dailyCost, 7000.0);
    }
    EXPECT_EQ(idle[1].date, Calendar::ToDate(Calendar::AddDate(idle[0].date, 1)));

    // The fryer sells, learns what the customers take and earns.
    const auto fryer = days(Strategy::Kind::Fryer, 8);
    for (const DayReport& d : fryer) {
        EXPECT_GT(d.sold, 0.0);
        EXPECT_EQ(d.recipeLevel, 0);
        EXPECT_EQ(d.employeeCount, 0);
    }
    // The first and last days are compared instead of each neighbouring pair, so a single weaker
    // day in between does not fail the test.
    EXPECT_GT(fryer.back().sold, fryer.front().sold);
    EXPECT_GT(fryer.back().gold, 100000.0);
    EXPECT_GT(fryer.back().questIndex, 0);

    // Greedy spends its earnings on the shop.
    const auto greedy = days(Strategy::Kind::Greedy, 8);
    const DayReport& g = greedy.back();
    // The levels are summed so that the test does not depend on which of the panels the bot chose
    // to spend on.
    EXPECT_GT(g.recipeLevel + g.fryingLevel + g.employeeCount + g.chefLevel + g.building, 1);
    EXPECT_GE(g.questIndex, fryer.back().questIndex);
}

TEST(SimulatorTest, TheMonthsLastDayShowsTheSalariesAndTaxItCharged) {
    TempDir dir;
    MainSave start;
    start.Init();
    start.shopName = "Month End";
    // Starting on 30 January makes the two played days an ordinary one, which must charge neither
    // tax nor salaries, and the month's last, which must charge both.
    start.inGameDate = 20200130;
    start.employeeCount = 2;
    start.gold = 5e9;
    // The month so far stands 2e8 in profit, which leaves something to tax on the last day.
    start.monthlyRevenue = 3e8;
    start.monthlyCost = 1e8;
    // The start record has to be sealed with the build's password, as a run opens its start file
    // like a save of the game.
    Simulation::WriteTextFile(dir.File("start.save"),
                              SaveFileCodec::Seal(RecordJson<MainSave>::ToText(start), build::kSavePassword));
    SimOptions o = Options(Strategy::Kind::Fryer, 2, 8, dir, "m");
    o.startFile = dir.File("start.save");
    Simulation sim(o);
    sim.Run();
    ASSERT_EQ(sim.days().size(), 2u);
    const DayReport& before = sim.days()[0];
    const DayReport& last = sim.days()[1];
    EXPECT_EQ(before.date, 20200130);
    EXPECT_EQ(before.tax, 0.0);
    EXPECT_EQ(before.salaries, 0.0);
    EXPECT_EQ(last.date, 20200131);
    // Two employees cost 2^3 x 600,000 a month.
    EXPECT_EQ(last.salaries, 4800000.0);
    // The reported monthly cost already holds the tax and the salaries, so both are taken out to
    // get the cost before the closing. The salaries are then deducted again below, because the tax
    // is worked out on the profit left after them, but not after the tax itself.
    const double costBefore = last.monthlyCost - last.tax - last.salaries;
    EXPECT_EQ(last.tax,
              std::nearbyint(TimeManager::GetTax(last.monthlyRevenue - costBefore - last.salaries)));
    EXPECT_GT(last.tax, 0.0);
    // The month's accounts start again with February.
    EXPECT_EQ(sim.finalSave().inGameDate, 20200201);
    // The last day's report still holds January's totals, which is why the tax could be checked
    // from it, while the final save has already been reset.
    EXPECT_EQ(sim.finalSave().monthlyRevenue, 0.0);
}

TEST(SimulatorTest, TheTableHasAHeaderAndOneRowPerDay) {
    TempDir dir;
    SimOptions o = Options(Strategy::Kind::Fryer, 3, 1, dir, "t");
    Simulation sim(o);
    sim.Run();
    const std::string csv = Simulation::ReadFile(o.csvFile);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next newline and moves start just past it; text after the
    // last newline would be dropped. Splitting this way works only while no cell holds a newline
    // of its own. Three days give four lines, the header included.
    for (std::size_t end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(csv.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 4u);
    // Row ends its text with a newline, which the split above removed, so it is put back for the
    // comparison.
    EXPECT_EQ(lines[0] + "\n", CsvWriter::Row(RunTable::Columns()));
    EXPECT_EQ(lines[1] + "\n", CsvWriter::Row(RunTable::Cells(sim.label(), 1, sim.days()[0])));
    // Each row says what made it: the build, the tables and their hash, the strategy, the seed.
    const std::string made =
        std::string(build::kVersion) + "," + BalanceTables::Current().contentHash + ",shipped,fryer,1,";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The day's number and date follow the fixed cells: day 1 is 20200101 and day 3, in lines[3],
    // is 20200103.
    EXPECT_EQ(lines[1].rfind(made + "1,20200101,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[3].rfind(made + "3,20200103,", 0), 0u) << lines[3];
    const std::string svg = Simulation::ReadFile(o.plotFile);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

// A copy of the shipped tables, changed by `edit` (from -> to in one table).
class ChangedTables {
  public:
    // The folder's name matters: a run given these tables without a name of its own is labelled
    // "cheap".
    ChangedTables(const std::string& table, const std::string& from, const std::string& to)
        : dir_(dir.File("cheap")) {
        std::filesystem::copy(std::filesystem::path(Resources::ContentDir()) / "csvSheet", dir_);
        const std::string file = dir_ + "/" + table + ".csv";
        std::string text = Simulation::ReadFile(file);
        // The text to change must still be in the shipped table, so a table edited since then is
        // reported here with the missing text. Only the first match is replaced.
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        Simulation::WriteTextFile(file, text.replace(at, from.size(), to));
    }
    const std::string& path() const { return dir_; }

    // Declared before dir_, because members are initialised in the order of declaration and dir_
    // is built from this folder. It is public so that tests can put their outputs beside the
    // tables; the folder lives as long as this object.
    TempDir dir;

  private:
    std::string dir_;
};

TEST(SimulatorTest, ARunWithOtherTablesPlaysThemAndSaysSo) {
    // A richer reward for the first purchase: the first evening ends with more gold.
    const ChangedTables dearer("ChickenQuestReward", "BuyRawChickenCount,1,m10000",
                               "BuyRawChickenCount,1,m90000");
    // Both runs use the same strategy, length and seed, so the tables alone can explain a
    // difference in gold.
    SimOptions o = Options(Strategy::Kind::Fryer, 1, 1, dearer.dir, "dearer");
    o.tablesDir = dearer.path();
    Simulation variant(o);
    variant.Run();
    SimOptions shippedOptions = Options(Strategy::Kind::Fryer, 1, 1, dearer.dir, "shipped");
    Simulation shipped(shippedOptions);
    shipped.Run();
    EXPECT_EQ(variant.label().tables, "cheap");
    EXPECT_EQ(shipped.label().tables, "shipped");
    EXPECT_NE(variant.label().content, shipped.label().content);
    EXPECT_EQ(shipped.label().content, BalanceTables::Current().contentHash);
    EXPECT_GT(variant.days()[0].gold, shipped.days()[0].gold);
    // The run gives its tables back: the shipped ones are current again.
    EXPECT_EQ(BalanceTables::Current().dir,
              (std::filesystem::path(Resources::ContentDir()) / "csvSheet").string());
    // A name given in the options takes the place of the folder's name.
    o.tablesName = "dearer chicken";
    EXPECT_EQ(Simulation::TablesName(o), "dearer chicken");
}

TEST(SimulatorTest, CellsAndPicturesAreWrittenSafely) {
    // A cell is quoted when it holds a comma, a quote or a newline, and a quote inside it is
    // doubled; the plain cell stays bare.
    EXPECT_EQ(CsvWriter::Row({"a", "b,c", "say \"hi\"", "x\ny"}), "a,\"b,c\",\"say \"\"hi\"\"\",\"x\ny\"\n");
    EXPECT_EQ(DayReport::Number(100000.0), "100000");
    EXPECT_EQ(DayReport::Number(0.5), "0.5");
    // Large amounts are written out in digits, without an exponent.
    EXPECT_EQ(DayReport::Number(1e18), "1000000000000000000");
    EXPECT_EQ(SvgPlot::Escape("<a & \"b\">"), "&lt;a &amp; &quot;b&quot;&gt;");
    // 120 days in 10 seconds are 12.0 a second, and 120 of 365 fills 3 of the 10 places. The 245
    // days left take 20.4 seconds, shown as 21.
    EXPECT_EQ(ProgressBar::Line(120, 365, "days", 10.0, 10),
              "[###-------] 120/365 days  12.0 days/s  21 s left");
    // With nothing to do the bar is full and no time left is given, so a total of zero must not be
    // divided by.
    EXPECT_EQ(ProgressBar::Line(0, 0, "days", 0.0, 4), "[####] 0/0 days  0.0 days/s");
    // No days, one day, and values that are not numbers still draw a picture.
    for (const auto& days : std::vector<std::vector<SvgPlot::Point>>{
             {}, {{5.0, 100.0}}, {{0.0, 25.0}, {1e15, 3000.0}, {std::nan(""), 30.0}}}) {
        const std::string svg = SvgPlot::Render("t", days);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        // These are the places where such a value would surface: either side of a coordinate pair,
        // or the start of a label's text.
        EXPECT_EQ(svg.find("nan,"), std::string::npos);
        EXPECT_EQ(svg.find(",nan"), std::string::npos);
        EXPECT_EQ(svg.find(">nan"), std::string::npos);
    }
}

// The designers' files read the same on every machine, whatever its locale.
TEST(SimulatorTest, CellsAndPicturesIgnoreTheProcessLocale) {
    const std::vector<SvgPlot::Point> days = {{100000.0, 100.0}, {2500.5, 42.5}, {3e15, 60.25}};
    // Drawn before the comma locale is set, to serve as the reference for the same picture drawn
    // under it.
    const std::string svgInC = SvgPlot::Render("t", days);
    const testing::CommaLocale comma;
    // Without such a locale the comparisons below would pass without testing anything, so the test
    // is marked as skipped.
    if (!comma.active()) {
        GTEST_SKIP() << "no comma locale can be made here";
    }
    EXPECT_EQ(SvgPlot::Render("t", days), svgInC);
    EXPECT_NE(svgInC.find("x=\"480.0\""), std::string::npos);
    EXPECT_EQ(DayReport::Number(2.5), "2.5");
    // 25 days in 10 seconds are 2.5 a second, and the 75 left take 30 seconds. The rate has a
    // fraction on purpose, as a comma would show up there.
    EXPECT_EQ(ProgressBar::Line(25, 100, "days", 10.0, 4), "[#---] 25/100 days  2.5 days/s  30 s left");
}

// Written to a log rather than a terminal, the progress is a plain line every few seconds,
// never a line redrawn in place, and it says how long is left at the rate so far.
TEST(SimulatorTest, TheProgressSaysTheTimeLeftAndWritesPlainLinesWithoutATerminal) {
    // The time left is the time per finished item multiplied by the items to go: 1 of 100 in 3
    // seconds leaves 99 x 3 = 297 seconds, or 4 min 57 s. From an hour up the seconds are dropped:
    // 9999 seconds are 2 h 46 min. Nothing is said when no item is done, all are done, or no time
    // has passed.
    const struct {
        int done;
        int total;
        double seconds;
        const char* left;
    } cases[] = {
        {0, 10, 5.0, ""},  {5, 10, 5.0, "5 s"}, {1, 100, 3.0, "4 min 57 s"}, {1, 10000, 1.0, "2 h 46 min"},
        {10, 10, 3.0, ""}, {3, 10, 0.0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressBar::TimeLeft(c.done, c.total, c.seconds), c.left) << c.done << "/" << c.total;
    }
    // A temporary file is not a terminal, so the bar takes its plain-line form, and the file can
    // be read back afterwards.
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    ProgressBar bar(log, 100, "runs");
    for (const auto& [done, seconds] : std::vector<std::pair<int, double>>{
             {1, 1.0}, {10, 5.5}, {11, 6.0}, {30, 10.6}, {31, 12.0}, {100, 20.0}}) {
        // Of these updates only those at 5.5 and 10.6 seconds write a line. The ones at 1.0, 6.0
        // and 12.0 come too soon, and the one that reaches the total writes nothing, nor does
        // Finish. At 5.5 seconds, 10 runs make 1.8 a second, and the 90 left take 49.5 seconds,
        // shown as 50.
        bar.Update(done, seconds);
    }
    bar.Finish(100, 20.0);
    std::rewind(log);
    std::string written;
    // The character is kept as an int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(log); c != EOF; c = std::fgetc(log)) {
        written += static_cast<char>(c);
    }
    std::fclose(log);
    EXPECT_EQ(written,
              "fryshop-sim: 10/100 runs, 1.8 runs/s, 50 s left\n"
              "fryshop-sim: 30/100 runs, 2.8 runs/s, 25 s left\n");
}

// ---- the command line

using Result = testing::BuiltProgram::Result;

// Without the environment variable the path is relative, so the tests then have to run from the
// folder that holds tests/app/data.
std::string Data(const std::string& name) {
    const char* dir = std::getenv("FRYSHOP_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/app/data") + "/" + name;
}

// The arguments are one string, in which callers put paths between single quotes. The result
// carries the exit code and the output, where the tests also look for the messages of refused
// runs.
Result RunTool(const std::string& arguments) {
    return testing::BuiltProgram("fryshop-sim").Run(arguments);
}

TEST(SimulatorCliTest, PlaysDaysAndSaysHowTheyWent) {
    TempDir dir;
    // Two days from 2020.1.1 end on the morning of 2020.1.3, and the save written here lets the
    // next run go on from that date to 2020.1.4.
    const Result r = RunTool("--days 2 --strategy greedy --seed 4 --csv '" + dir.File("o.csv") +
                             "' --save '" + dir.File("o.save") + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("2 days, strategy greedy, seed 4"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("date 2020.1.3"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.File("o.csv")));
    const Result again = RunTool("--days 1 --quiet --start '" + dir.File("o.save") + "'");
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_NE(again.output.find("date 2020.1.4"), std::string::npos) << again.output;
}

// A run killed by a signal leaves its scratch folder in memory and half-written outputs;
// the next run clears them, and leaves alone those of runs that still go on.
TEST(SimulatorCliTest, ClearsWhatKilledRunsLeftBehind) {
    namespace fs = std::filesystem;
    // Has to pick the same base folder as the program does for its scratch folders, or the program
    // would not come across the two made below.
    const fs::path base = fs::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    // The child exists only to supply the id of a process that has ended. It leaves through _exit,
    // so it runs none of the test program's exit handlers and does not flush its copied buffers.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child remains as a zombie whose id still counts as in use,
    // and its folder could pass for that of a running process.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const fs::path dead = base / ("fryshop-sim-" + std::to_string(child) + "-killed");
    // This test's own id belongs to a process that is still running while the tool clears up.
    const fs::path live = base / ("fryshop-sim-" + std::to_string(getpid()) + "-running");
    // The inner folder makes the dead one non-empty, so it takes a recursive removal to clear it.
    fs::create_directories(dead / "inside");
    fs::create_directories(live);
    TempDir dir;
    // The leftover bears the name of the output requested below, between a leading dot and .tmp-;
    // the other file does not follow that pattern and must survive.
    Simulation::WriteTextFile(dir.File(".o.csv.tmp-AbC123"), "half a table");
    Simulation::WriteTextFile(dir.File("other.tmp-keep"), "not ours");
    const Result r = RunTool("--days 0 --quiet --csv '" + dir.File("o.csv") + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(dir.File(".o.csv.tmp-AbC123")));
    EXPECT_TRUE(fs::exists(dir.File("other.tmp-keep")));
    // The tool rightly leaves this folder alone and it lies outside dir, so the test removes it
    // itself.
    fs::remove_all(live);
}

TEST(SimulatorCliTest, RejectsWhatItCannotUse) {
    TempDir dir;
    Simulation::WriteTextFile(dir.File("junk.save"), "not a save file");
    // A recording nested fifty thousand deep, in its header and in a start record.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    Simulation::WriteTextFile(dir.File("deep.rec"), "{\"format\":" + deep + "}\n");
    // Sealed with the right password, so that it opens as a save and the nesting is met only when
    // its JSON is read.
    Simulation::WriteTextFile(dir.File("deep.save"),
                              SaveFileCodec::Seal("{\"gold\":" + deep + "}", build::kSavePassword));
    // The seeds probe the edges of an unsigned 64-bit number: 18446744073709551616 is one above
    // the largest, and -1 must be refused, not wrapped round. The path with ./sub/../ comes down
    // to the same file as p, although no folder sub exists, so output names are compared after
    // they are simplified.
    const struct {
        std::string arguments;
        int code;
        std::string says;
    } cases[] = {
        {"--strategy lazy", 105, "lazy"},
        {"--days -1", 105, "days"},
        {"--start '" + dir.File("missing") + "'", 105, "missing"},
        {"--start '" + dir.File("junk.save") + "'", 1, "not a save file of this game"},
        {"--replay '" + dir.File("junk.save") + "'", 1, "not valid JSON"},
        {"--replay '" + dir.File("deep.rec") + "'", 1, "line 1: the JSON nests deeper than 64 levels"},
        {"--days 1 --start '" + dir.File("deep.save") + "' --record '" + dir.File("r.rec") + "'", 1,
         "nests deeper than 64 levels"},
        {"--replay '" + dir.File("junk.save") + "' --days 3", 106, "excludes"},
        {"--days 0 --seed -1", 105, "the seed is a whole number from 0 to 18446744073709551615, not '-1'"},
        {"--days 0 --seed 18446744073709551616", 105, "not '18446744073709551616'"},
        {"--days 0 --seed 0x10", 105, "not '0x10'"},
        {"--days 1 --csv '" + dir.File("no/such/folder/o.csv") + "'", 1, "cannot write the table"},
        {"--days 1 --tables '" + dir.File("no-tables") + "'", 105, "no-tables"},
        // Two outputs in one file would keep only the one written last.
        {"--days 1 --save '" + dir.File("both") + "' --csv '" + dir.File("both") + "'", 105,
         "--save and --csv name the same file"},
        {"--days 1 --plot '" + dir.File("./sub/../p") + "' --record-json '" + dir.File("p") + "'", 105,
         "--plot and --record-json name the same file"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(c.arguments);
        EXPECT_NE(r.code, 0) << c.arguments;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
    }
    // Clashing outputs are refused before either of them is written.
    EXPECT_FALSE(std::filesystem::exists(dir.File("both")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("p")));
}

TEST(SimulatorCliTest, ADamagedTableIsNamedBeforeAnythingIsPlayed) {
    const ChangedTables damaged("ChefClasses", "3,70,20", "3,seventy,20");
    const Result r =
        RunTool("--days 1 --tables '" + damaged.path() + "' --csv '" + damaged.dir.File("o.csv") + "'");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(
        r.output.find(damaged.path() +
                      "/ChefClasses.csv, line 5, column \"PromotionChance\": \"seventy\" is not a number"),
        std::string::npos)
        << r.output;
    // No table of results means that the fault was found before the run began to write.
    EXPECT_FALSE(std::filesystem::exists(damaged.dir.File("o.csv")));
}

TEST(SimulatorCliTest,
     AReplayWithOtherTablesOrFromAnUnknownBuildIsRefusedUnlessAcceptedAndOneThatPartsSaysWhere) {
    const ChangedTables cheaper("Buffs", "Frying,5,7", "Frying,4,7");
    const std::string recording = cheaper.dir.File("run.recording");
    // Recorded with the shipped tables; the changed ones come into play only where a replay below
    // names them.
    ASSERT_EQ(RunTool("--days 1 --quiet --record '" + recording + "'").code, 0);
    // The same run with its day's gold digest changed, as a game that plays otherwise would.
    std::string text = Simulation::ReadFile(recording);
    // Points just past the opening quote of the first digest in the file. Swapping that one
    // character for 0, or for 1 if it was 0 already, makes sure the digest differs while its
    // length stays the same.
    const std::size_t digest = text.find("\"digest\":\"") + std::string("\"digest\":\"").size();
    text[digest] = text[digest] == '0' ? '1' : '0';
    const std::string parted = cheaper.dir.File("parted.recording");
    Simulation::WriteTextFile(parted, text);
    // Code 0 means the replay was played, 3 that it was refused because its origin does not match
    // or is not known, and 4 that it parted from the recording. Some arguments appear twice, to
    // look for two messages in the same output.
    const struct {
        std::string arguments;
        int code;
        std::string says;
    } cases[] = {
        {"--replay '" + recording + "'", 0, "replayed"},
        {"--replay '" + parted + "'", 4,
         "parted from the recorded run at the end of the day 2020-01-01 (frame "},
        {"--replay '" + parted + "'", 4, "the first member that differs is gold"},
        {"--replay '" + recording + "' --tables '" + cheaper.path() + "'", 3, "ran with tables that hash to"},
        {"--replay '" + recording + "' --tables '" + cheaper.path() + "' --accept-mismatch", 0,
         "played anyway"},
        // Kept recordings made before they said where they came from.
        {"--replay '" + Data("three-days.recording") + "'", 3, "does not say which build made it"},
        {"--replay '" + Data("three-days.recording") + "'", 3, "does not say which tables"},
        {"--replay '" + Data("three-days.recording") + "' --accept-mismatch", 0, "replayed"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
    }
}

// A run killed before its end line replays up to its last event, and says so.
TEST(SimulatorCliTest, AReplayWithoutItsEndLineSaysItStopsAtTheLastEvent) {
    TempDir dir;
    const std::string whole = dir.File("whole.recording");
    // The largest 64-bit seed has to survive being written to the recording and read back; a
    // floating-point number could not hold it exactly.
    ASSERT_EQ(RunTool("--days 1 --quiet --seed 18446744073709551615 --record '" + whole + "'").code, 0);
    std::string text = Simulation::ReadFile(whole);
    // Cuts the file at the last end line and keeps all before it, as if the run had been killed
    // just short of writing it.
    text.resize(text.rfind("{\"end\""));
    Simulation::WriteTextFile(dir.File("cut.recording"), text);
    const Result full = RunTool("--replay '" + whole + "'");
    ASSERT_EQ(full.code, 0) << full.output;
    // The complete recording must not give the warning, which shows that it comes from the cut
    // alone.
    EXPECT_EQ(full.output.find("no end line"), std::string::npos) << full.output;
    const Result cut = RunTool("--replay '" + dir.File("cut.recording") + "'");
    // A missing end line is only reported: the replay still counts as a success.
    ASSERT_EQ(cut.code, 0) << cut.output;
    EXPECT_NE(
        cut.output.find("cut.recording has no end line, so the run did not end cleanly; it is played up to "
                        "its last event"),
        std::string::npos)
        << cut.output;
}

}  // namespace
}  // namespace fry
