#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DayReport.h"
#include "Simulation.h"

namespace fry {
namespace {

// Runs of the simulator kept with the tests: 60 days of each strategy for three seeds, their
// table and their end record as the game played them when they were made. The rules, the
// bot and every draw from the game's random source (the view's included: the figures'
// looks, the remarks, the pieces' places) must lead to the same numbers; anything that
// changes a cell or a member here changes the game. Made with
//   fryshop-sim --days 60 --strategy S --seed N --quiet
//       --csv tests/app/data/kept-runs/S-seedN.csv --record-json tests/app/data/kept-runs/S-seedN.final.json
constexpr int kDays = 60;

std::string KeptFile(const std::string& name) {
    const char* dir = std::getenv("FRYSHOP_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/app/data") + "/kept-runs/" + name;
}

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

struct KeptRun {
    Strategy::Kind strategy;
    std::uint64_t seed;

    std::string Name() const { return Strategy(strategy).name() + "-seed" + std::to_string(seed); }
};

void PrintTo(const KeptRun& run, std::ostream* out) {
    *out << run.Name();
}

class KeptRunsTest : public ::testing::TestWithParam<KeptRun> {};

// Every cell of the kept table is compared by its column's name, so that a column added
// to the table later leaves the kept ones to compare as they are.
void ExpectTheKeptTable(const std::string& kept, const std::vector<DayReport>& days) {
    std::stringstream in(kept);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const std::vector<std::string> keptColumns = SplitCells(line);
    const std::vector<std::string> columns = DayReport::Columns();
    std::vector<std::size_t> at;
    for (const std::string& name : keptColumns) {
        const auto it = std::find(columns.begin(), columns.end(), name);
        ASSERT_NE(it, columns.end()) << "the table has no column " << name;
        at.push_back(static_cast<std::size_t>(it - columns.begin()));
    }
    std::size_t day = 0;
    for (; std::getline(in, line); ++day) {
        ASSERT_LT(day, days.size()) << "the run has fewer days than the kept table";
        const std::vector<std::string> keptCells = SplitCells(line);
        const std::vector<std::string> cells = days[day].Cells();
        ASSERT_EQ(keptCells.size(), keptColumns.size()) << "day " << day + 1;
        for (std::size_t c = 0; c < keptCells.size(); ++c) {
            ASSERT_EQ(cells[at[c]], keptCells[c]) << "day " << day + 1 << ", column " << keptColumns[c];
        }
    }
    EXPECT_EQ(day, days.size());
}

// Likewise the end record, member by member: each kept member has exactly its kept value.
void ExpectTheKeptRecord(const std::string& kept, const std::string& record) {
    const auto keptJson = nlohmann::ordered_json::parse(kept);
    const auto json = nlohmann::ordered_json::parse(record);
    for (const auto& [name, value] : keptJson.items()) {
        ASSERT_TRUE(json.contains(name)) << "the record has no member " << name;
        EXPECT_EQ(json[name].dump(), value.dump()) << name;
    }
}

void ExpectTheKeptRun(const KeptRun& run, bool showView) {
    SimOptions o;
    o.strategy = Strategy(run.strategy);
    o.days = kDays;
    o.seed = run.seed;
    o.progress = false;
    o.showView = showView;
    Simulation sim(o);
    sim.Run();
    ExpectTheKeptTable(Simulation::ReadFile(KeptFile(run.Name() + ".csv")), sim.days());
    ExpectTheKeptRecord(Simulation::ReadFile(KeptFile(run.Name() + ".final.json")), sim.FinalRecord());
}

// The simulator skips what only the eye would see...
TEST_P(KeptRunsTest, PlaysToItsKeptTableAndRecord) {
    ExpectTheKeptRun(GetParam(), false);
}

// ...and the game shows it all, with the same draws from the random source in the same order.
TEST_P(KeptRunsTest, PlaysTheSameWithTheViewShown) {
    ExpectTheKeptRun(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KeptRunsTest,
    ::testing::Values(KeptRun{Strategy::Kind::Fryer, 1}, KeptRun{Strategy::Kind::Fryer, 2},
                      KeptRun{Strategy::Kind::Fryer, 3}, KeptRun{Strategy::Kind::Greedy, 1},
                      KeptRun{Strategy::Kind::Greedy, 2}, KeptRun{Strategy::Kind::Greedy, 3}),
    [](const ::testing::TestParamInfo<KeptRun>& run) {
        std::string name = run.param.Name();
        std::erase(name, '-');
        return name;
    });

}  // namespace
}  // namespace fry
