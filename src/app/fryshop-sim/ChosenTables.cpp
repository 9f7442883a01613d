#include "ChosenTables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "SettingGrid.h"
#include "engine/Resources.h"
#include "state/BalanceSheets.h"

namespace fry {

BalanceTables ChosenTables::Derive(const std::string& dir, const std::vector<std::string>& settings) {
    BalanceSheets sheets = BalanceSheets::Read(dir);
    // Which setting put each cell in so far: two names for one cell (Economy.RecipePriceScale
    // and Economy.RecipePriceScale.Value, or a column and one of its rows) would leave the
    // last one's value while the set's name claims both.
    std::vector<std::pair<BalanceSheets::Cell, std::string>> changed;
    for (const std::string& setting : settings) {
        const auto [name, value] = SettingGrid::Split(setting);
        for (const BalanceSheets::Cell& cell : sheets.Find(name)) {
            const CSVTable& table = sheets.tables()[cell.table];
            // The quest popup pays the rewards of the folder's own table, so a reward set
            // here would be shown in the tables' hash and never paid.
            if (table.header()[cell.column] == "Reward") {
                throw std::invalid_argument("--set " + setting +
                                            ": the quests' rewards are paid from the tables folder; change "
                                            "them in a copy of it (--tables)");
            }
            const auto earlier = std::find_if(changed.begin(), changed.end(),
                                              [&](const auto& entry) { return entry.first == cell; });
            if (earlier != changed.end()) {
                throw std::invalid_argument("--set " + earlier->second + " and --set " + setting +
                                            " change the same cell (column \"" + table.header()[cell.column] +
                                            "\" of " + table.file() + "): set it once");
            }
            changed.emplace_back(cell, setting);
        }
        sheets.Set(name, value);
    }
    return sheets.Tables();
}

ChosenTables::ChosenTables(const std::string& dir, const std::vector<std::string>& settings)
    : chosen_(!dir.empty()),
      overridden_(false),
      previous_(chosen_ ? Resources::SetTablesDir(dir) : std::string()) {
    if (settings.empty()) {
        return;
    }
    try {
        BalanceTables::Override(Derive(Resources::TablesDir(), settings));
        overridden_ = true;
    } catch (...) {
        if (chosen_) {
            Resources::SetTablesDir(previous_);
        }
        throw;
    }
}

ChosenTables::~ChosenTables() {
    if (overridden_) {
        BalanceTables::Override(std::nullopt);
    }
    if (chosen_) {
        Resources::SetTablesDir(previous_);
    }
}

}  // namespace fry
