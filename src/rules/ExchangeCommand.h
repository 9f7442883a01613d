#pragma once

#include <cstdint>

#include "rules/Verdict.h"
#include "state/BalanceTables.h"

namespace fry {

class MainSave;

// A crystal-to-gold exchange offer: its crystals for gold that grows with the recipe's sale
// price and the shop's best day of sales. The gold is not counted as revenue.
class ExchangeCommand {
  public:
    explicit ExchangeCommand(BalanceTables::ExchangeOffer offer) : offer_(offer) {}

    // The gold an offer of `multiplier` pays now.
    static double Payout(float multiplier, std::int32_t bestSales, std::int32_t chickenPrice);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;

  private:
    BalanceTables::ExchangeOffer offer_;
};

}  // namespace fry
