/*
 * Sells the employees' next level: Check prices it from the present level, and Apply takes the
 * gold and adds the level. No level is refused as too high; gold alone decides.
 */
#include "rules/TrainingCommand.h"

#include <cmath>

#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

// With exponent 2, base 100 and floor 50, level 3 costs 9 * 100 + 50 = 950.
double TrainingCommand::Price(std::int32_t employeeLevel, const BalanceTables& tables) {
    return std::pow(static_cast<double>(employeeLevel), tables.employeeLevelPriceExponent) *
               tables.employeeLevelPriceBase +
           tables.employeeLevelPriceFloor;
}

Verdict TrainingCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    const double price = Price(record.employeeLevel, tables);
    return {.cost = price, .reason = record.GetGold() >= price ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict TrainingCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.employeeLevel += 1;
    });
}

}  // namespace fry
