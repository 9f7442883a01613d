#pragma once

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// Dismissing an employee: one fewer, for nothing, while there is one.
class FireCommand {
  public:
    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
