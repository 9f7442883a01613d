#pragma once

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The chef's promotion to the next class for crystals, certain, at its class's price.
class CrystalPromotionCommand {
  public:
    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
