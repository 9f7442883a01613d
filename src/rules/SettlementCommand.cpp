/*
 * Closes a day: charges tax and salaries when the date is a month's last, then readies the record
 * for the next day. Check and Apply both work from Tax and Salaries, so the cost reported and the
 * gold taken rest on the same sums. Apply takes its verdict before changing anything, so the cost
 * is that of the day being closed.
 */
#include "rules/SettlementCommand.h"

#include <algorithm>
#include <cmath>

#include "core/Calendar.h"
#include "rules/ChefEffects.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

// With bands of 100 at 10% and 200 at 20% and a rest rate of 30%, an income of 350 pays 10 + 40 +
// 15 = 65. A loss or zero skips the loop and pays nothing.
double SettlementCommand::Tax(double income, const BalanceTables& tables) {
    double sum = 0.0;
    for (std::size_t i = 0; i < tables.taxBands.size() && income > 0.0; ++i) {
        const BalanceTables::TaxBand& band = tables.taxBands[i];
        sum += std::min(income, band.width) * band.rate;
        income -= band.width;
    }
    if (income > 0.0) {
        return sum + income * tables.taxRest;
    }
    return sum;
}

double SettlementCommand::Salaries(const MainSave& record, const BalanceTables& tables) {
    const float p = ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, record.chefLevel, tables);
    const float fraction = p / 100.0f;
    // Counted in double: the cube of a large staff does not fit a 32-bit integer.
    const double count = static_cast<double>(record.employeeCount.Get());
    return std::pow(count, tables.salaryExponent) * tables.salaryPerEmployee *
           (1.0 + static_cast<double>(fraction));
}

bool SettlementCommand::IsMonthEnd(const MainSave& record) {
    return Calendar::IsEndOfMonth(record.inGameDate);
}

Verdict SettlementCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (!IsMonthEnd(record)) {
        return {};
    }
    // Each charge is paid rounded to whole gold (ties to even), as the gold operations round.
    const double salaries = Salaries(record, tables);
    const double tax = Tax(record.monthlyRevenue - record.monthlyCost - salaries, tables);
    // A tax of 10.4 and salaries of 20.4 cost 10 + 20 = 30, not the 31 their sum would round to.
    return {.cost = std::nearbyint(tax) + std::nearbyint(salaries)};
}

Verdict SettlementCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    const Verdict verdict = Check(record, tables);
    if (IsMonthEnd(record)) {
        const double revenue = record.monthlyRevenue;
        const double cost = record.monthlyCost;
        const double salaries = Salaries(record, tables);
        record.MinusGold(Tax(revenue - cost - salaries, tables));
        record.MinusGold(salaries);
    }
    record.inGameTime = kDayStart;
    record.InitNewDay();
    record.chickenMake = 0.0f;
    record.employeeChickenMake = 0.0f;
    // Must come before the day's count is cleared below, or the best day would be lost.
    if (record.sellingChickenMaxCount < record.sellingChickenCount) {
        record.sellingChickenMaxCount = record.sellingChickenCount.Get();
    }
    record.sellingChickenCount = 0;
    // Comes after the month's charges, so that what they leave is topped up too: 500 gold at a
    // price of 3000 gains 2500.
    if (record.gold < record.rawChickenPrice) {
        record.AddGold(static_cast<double>(record.rawChickenPrice) - record.gold);
    }
    for (auto& days : record.buffLeftDays) {
        if (days <= 0) {
            days = 0;
        } else {
            days -= 1;
        }
    }
    return verdict;
}

}  // namespace fry
