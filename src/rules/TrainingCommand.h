#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// Training: the employees' frying level up by one, for gold, without end.
class TrainingCommand {
  public:
    // The price of the employees' level after `employeeLevel`.
    static double Price(std::int32_t employeeLevel, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
