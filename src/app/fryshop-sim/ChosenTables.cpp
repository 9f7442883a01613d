#include "ChosenTables.h"

#include <stdexcept>

#include "SettingGrid.h"
#include "engine/Resources.h"
#include "state/BalanceSheets.h"

namespace fry {

BalanceTables ChosenTables::Derive(const std::string& dir, const std::vector<std::string>& settings) {
    BalanceSheets sheets = BalanceSheets::Read(dir);
    for (const std::string& setting : settings) {
        const auto [name, value] = SettingGrid::Split(setting);
        // The quest popup pays the rewards of the folder's own table, so a reward set here
        // would be shown in the tables' hash and never paid.
        for (const BalanceSheets::Cell& cell : sheets.Find(name)) {
            const CSVTable& table = sheets.tables()[cell.table];
            if (table.header()[cell.column] == "Reward") {
                throw std::invalid_argument("--set " + setting +
                                            ": the quests' rewards are paid from the tables folder; change "
                                            "them in a copy of it (--tables)");
            }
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
