#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// Recruiting: one employee more, for gold; the chef's employee-cost effect changes the
// price and the salaries.
class RecruitCommand {
  public:
    // The chef's change of employee costs, in percent (normally negative).
    static float ChefCostPercent(std::int32_t chefLevel, const BalanceTables& tables);
    // The price of recruiting one more employee when `employeeCount` are employed.
    static double Price(std::int32_t employeeCount, std::int32_t chefLevel, const BalanceTables& tables);
    // What `count` employees cost at the end of a month, as the employee tab's table shows it.
    static double MonthlySalary(double count, std::int32_t chefLevel, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
