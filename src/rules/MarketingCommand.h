#pragma once

#include <cstdint>

#include "rules/Verdict.h"
#include "state/BalanceTables.h"

namespace fry {

class MainSave;

// A marketing offer: like points for gold. The building's marketing discount lowers what is
// paid; whether the offer can be bought is judged on its base price.
class MarketingCommand {
  public:
    explicit MarketingCommand(BalanceTables::MarketingOffer offer) : offer_(offer) {}

    // The gold paid for an offer of base price `price` at building level `building`.
    static double PriceToPay(std::int32_t price, std::int32_t building, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    // The price paid, the like points won, and the marketing counted for the quests.
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;

  private:
    BalanceTables::MarketingOffer offer_;
};

}  // namespace fry
