/*
 * Raises the building one level for gold, with CanGoUp deciding whether a step exists before Check
 * looks up its price.
 */
#include "rules/BuildingCommand.h"

#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

bool BuildingCommand::CanGoUp(const MainSave& record, const BalanceTables& tables) {
    // Every level but the top one has a step up.
    const std::size_t steps = tables.buildingLevels.empty() ? 0 : tables.buildingLevels.size() - 1;
    return record.building >= 0 && record.building < record.buildingMax &&
           static_cast<std::size_t>(record.building) < steps;
}

Verdict BuildingCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (!CanGoUp(record, tables)) {
        return {.reason = Refusal::AtTheTop};
    }
    // The price stands in the row of the level being left, not the one reached; CanGoUp has
    // already proved that row exists.
    const double price = tables.buildingLevels[static_cast<std::size_t>(record.building)].upgradePrice;
    return {.cost = price, .reason = record.GetGold() >= price ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict BuildingCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.building += 1;
    });
}

}  // namespace fry
