#pragma once

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The building's next level, for gold, up to the record's top and the tables' last level.
class BuildingCommand {
  public:
    // Whether the building can go up from its level (the tables price the step and the
    // record's top allows it; a level beyond the tables, in a damaged record, counts as the top).
    static bool CanGoUp(const MainSave& record, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
