#pragma once

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The day's raw chicken: `count` chickens at the record's raw-chicken price, from 1 up to
// the day's limit.
class RawChickenCommand {
  public:
    explicit RawChickenCommand(double count) : count_(count) {}

    // The most the day's purchase may take (may have a fraction): the larger of what the
    // money buys and the best day's sales.
    static double Limit(const MainSave& record);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    // The chickens paid for and in stock, counted for the quests, and the day's purchase made.
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;

  private:
    double count_;
};

}  // namespace fry
