#pragma once

#include <cstddef>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// A buff's days for crystals: the buff `index` (in the order of the record's buff counters)
// at the price and for the days of the tables.
class BuffCommand {
  public:
    explicit BuffCommand(std::size_t index) : index_(index) {}

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;

  private:
    std::size_t index_;
};

}  // namespace fry
