#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Simulation.h"
#include "core/NumberText.h"
#include "engine/Resources.h"
#include "state/BalanceSheets.h"

namespace fry {
namespace {

// Every number at the least or the most its range allows, or the richest shop the ranges
// allow: every gain at its most and every cost at its least.
enum class Bound { Least, Most, Richest };

// What the shop gains from: the richest shop has these at their most.
constexpr const char* kGains[] = {"Economy.RecipePriceScale",    "ChefEffects.SaleBonus",
                                  "ChefEffects.LikeEventChance", "BuildingLevels.SaleBonus",
                                  "BuildingLevels.LikeBonus",    "Buffs.Days",
                                  "ExchangeOffers.Multiplier",   "MarketingOffers.Like"};

bool AtMost(Bound bound, const std::string& name) {
    if (bound == Bound::Richest) {
        return std::find(std::begin(kGains), std::end(kGains), name) != std::end(kGains);
    }
    return bound == Bound::Most;
}

std::string Text(double value) {
    return NumberText::ShortestFixed(value);
}

// The shipped tables with every number their declarations let change at one end of its
// range. At the least and the most, the chef's effects run from one end of their range at a
// class's first level to the other at its last, so both ends are played.
BalanceTables AtTheBound(Bound bound) {
    BalanceSheets sheets =
        BalanceSheets::Read((std::filesystem::path(Resources::ContentDir()) / "csvSheet").string());
    for (std::size_t t = 0; t < BalanceTables::Declarations().size(); ++t) {
        const BalanceTableDeclaration& entry = BalanceTables::Declarations()[t];
        const std::string table(entry.file);
        for (const BalanceColumn& column : entry.columns) {
            const std::string name = table + "." + std::string(column.name);
            if (column.holds != BalanceColumn::Holds::Text && !column.IsFamily() && !column.rangeByRow) {
                sheets.Set(name, Text(AtMost(bound, name) ? column.most : column.least));
            }
        }
        for (const BalanceTableDeclaration::Row& row : entry.rows) {
            const std::string name = table + "." + std::string(row.name);
            const double end = AtMost(bound, name) ? row.most : row.least;
            if (table == "Economy") {
                sheets.Set(name, Text(end));
            } else if (table == "ChefEffects") {
                const double step =
                    bound == Bound::Richest
                        ? 0.0
                        : std::clamp((row.most - row.least) / (BalanceTables::kChefLevelsPerClass - 1),
                                     -100.0, 100.0);
                sheets.Set(name + ".PerLevel", Text(AtMost(bound, name) ? -step : step));
                for (int c = 0; sheets.tables()[t].HasColumn("Class" + std::to_string(c)); ++c) {
                    sheets.Set(name + ".Class" + std::to_string(c), Text(end));
                }
            }
        }
    }
    return sheets.Tables();
}

// Plays with a set of tables for as long as it stands.
class OverriddenTables {
  public:
    explicit OverriddenTables(BalanceTables tables) { BalanceTables::Override(std::move(tables)); }
    ~OverriddenTables() { BalanceTables::Override(std::nullopt); }
    OverriddenTables(const OverriddenTables&) = delete;
    OverriddenTables& operator=(const OverriddenTables&) = delete;
};

// Every number of the end record and of every day's row is finite.
void ExpectFiniteFigures(const Simulation& sim, const char* what) {
    const auto record = nlohmann::json::parse(sim.FinalRecord());
    for (const auto& [name, value] : record.items()) {
        EXPECT_FALSE(value.is_null()) << what << ": " << name;
        for (const auto& item : value.is_array() ? value : nlohmann::json::array({value})) {
            if (item.is_number()) {
                EXPECT_TRUE(std::isfinite(item.get<double>())) << what << ": " << name;
            }
        }
    }
    for (const DayReport& day : sim.days()) {
        for (const std::string& cell : day.Cells()) {
            EXPECT_EQ(cell.find("inf"), std::string::npos) << what << ": " << cell;
            EXPECT_EQ(cell.find("nan"), std::string::npos) << what << ": " << cell;
        }
    }
}

// Tables at either end of every range their declarations give play a month and more to
// finite figures (and, under the sanitizers, without undefined behaviour).
TEST(TableBounds, TablesAtEveryBoundPlayToFiniteFigures) {
    for (const Bound bound : {Bound::Least, Bound::Most, Bound::Richest}) {
        const char* what = bound == Bound::Least ? "least" : bound == Bound::Most ? "most" : "richest";
        const OverriddenTables tables(AtTheBound(bound));
        SimOptions o;
        o.strategy = Strategy(Strategy::Kind::Greedy);
        o.days = 40;
        o.progress = false;
        Simulation sim(o);
        sim.Run();
        EXPECT_EQ(sim.days().size(), static_cast<std::size_t>(o.days)) << what;
        ExpectFiniteFigures(sim, what);
    }
}

}  // namespace
}  // namespace fry
