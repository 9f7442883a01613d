#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The chef's next level within a class, for gold. The top of a class is left by the
// promotion (PromotionCommand, CrystalPromotionCommand), and the top level by nothing.
class ChefLevelCommand {
  public:
    // growth^chefLevel x base (1.5 and 10000 in the shipped tables), to the whole gold (ties
    // to even).
    static double Price(std::int32_t chefLevel, const BalanceTables& tables);
    // Whether `chefLevel` is the last of its class, which only a promotion leaves.
    static bool AtClassTop(std::int32_t chefLevel);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
