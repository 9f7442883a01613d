/*
 * Sells the next frying level for gold; the price rises with the current level, and lack of gold
 * is the only refusal, as no top level is tested.
 */
#include "rules/FryingLevelCommand.h"

#include <cmath>

#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

double FryingLevelCommand::Price(std::int32_t chickenMakeLevel, const BalanceTables& tables) {
    const double n = static_cast<double>(chickenMakeLevel);
    // The result is not rounded. With exponent 2, base 10 and floor 100, level 3 costs 9 x 10 +
    // 100 = 190.
    return std::pow(n, tables.fryingLevelPriceExponent) * tables.fryingLevelPriceBase +
           tables.fryingLevelPriceFloor;
}

Verdict FryingLevelCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    const double price = Price(record.chickenMakeLevel, tables);
    return {.cost = price, .reason = record.GetGold() >= price ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict FryingLevelCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.chickenMakeLevel = record.chickenMakeLevel + 1;
    });
}

}  // namespace fry
