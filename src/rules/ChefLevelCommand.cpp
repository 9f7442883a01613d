/*
 * Prices and buys the chef's next level inside a class; Check tests the record's top first, then
 * the class top, then the gold.
 */
#include "rules/ChefLevelCommand.h"

#include <cmath>

#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

double ChefLevelCommand::Price(std::int32_t chefLevel, const BalanceTables& tables) {
    // With growth 1.5 and base 10000, level 0 costs 10000 and level 2 costs 2.25 x 10000 = 22500.
    return std::nearbyint(std::pow(tables.chefLevelPriceGrowth, static_cast<double>(chefLevel)) *
                          tables.chefLevelPriceBase);
}

bool ChefLevelCommand::AtClassTop(std::int32_t chefLevel) {
    // With ten levels to a class, this holds for 9, 19, 29 and so on.
    return chefLevel % BalanceTables::kChefLevelsPerClass == BalanceTables::kChefLevelsPerClass - 1;
}

Verdict ChefLevelCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (record.chefLevel >= record.chefMaxLevel) {
        return {.reason = Refusal::AtTheTop};
    }
    const double price = Price(record.chefLevel, tables);
    if (AtClassTop(record.chefLevel)) {
        // This refusal still carries the gold price, and is given however much gold there is.
        return {.cost = price, .reason = Refusal::NotThisWay};
    }
    return {.cost = price, .reason = record.GetGold() >= price ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict ChefLevelCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.chefLevel += 1;
    });
}

}  // namespace fry
