/*
 * Prices and makes the hiring of one employee, and works out the monthly salaries. Both amounts
 * grow as a power of the head count and are then shifted by the same chef percentage. Check prices
 * from the record's present count, and Apply charges that price before the count goes up.
 */
#include "rules/RecruitCommand.h"

#include <cmath>

#include "rules/ChefEffects.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

float RecruitCommand::ChefCostPercent(std::int32_t chefLevel, const BalanceTables& tables) {
    return ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, chefLevel, tables);
}

// The one added makes the first hire, at a count of 0, cost exactly recruitPriceBase before the
// chef's effect.
double RecruitCommand::Price(std::int32_t employeeCount, std::int32_t chefLevel,
                             const BalanceTables& tables) {
    const double base = std::pow(static_cast<double>(employeeCount) + 1.0, tables.recruitPriceExponent) *
                        tables.recruitPriceBase;
    const float fraction = ChefCostPercent(chefLevel, tables) / 100.0f;
    // An effect of -10 percent turns a base of 1000 into 900.
    return base + base * static_cast<double>(fraction);
}

double RecruitCommand::MonthlySalary(double count, std::int32_t chefLevel, const BalanceTables& tables) {
    const double base = std::pow(count, tables.salaryExponent) * tables.salaryPerEmployee;
    const float fraction = ChefCostPercent(chefLevel, tables) / 100.0f;
    return base + base * static_cast<double>(fraction);
}

Verdict RecruitCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    const double price = Price(record.employeeCount, record.chefLevel, tables);
    // The price is paid rounded to whole gold, and exactly that amount is enough.
    return {.cost = price,
            .reason = record.GetGold() >= std::nearbyint(price) ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict RecruitCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.employeeCount += 1;
    });
}

}  // namespace fry
