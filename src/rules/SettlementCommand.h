#pragma once

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The day's settlement at its end: on a month's last day the salaries and the income tax
// on the month's profit after them; then the next evening's clock, the day's stock and
// counters cleared, the best day of sales kept, the money topped up to one raw chicken's
// price, and the buffs' days counted down. Always allowed; its cost is what the month's end
// charges (nothing on other days).
class SettlementCommand {
  public:
    static constexpr int kDayStart = 1800;

    // The income tax of `income`, by the tables' bands.
    static double Tax(double income, const BalanceTables& tables);
    // What the month's end charges for the record's employees.
    static double Salaries(const MainSave& record, const BalanceTables& tables);
    static bool IsMonthEnd(const MainSave& record);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
