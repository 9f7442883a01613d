#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The frying level: the player's own frying gets faster by a level, for gold, without end.
class FryingLevelCommand {
  public:
    // The price of the frying level after `chickenMakeLevel`.
    static double Price(std::int32_t chickenMakeLevel, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
