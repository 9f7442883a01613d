#pragma once

#include <cstdint>

#include "ui/ManagedButtonsScript.h"

namespace fry {

class Text;

// One crystal-to-gold offer of the exchange tab, a button of the tab's button group. The
// gold paid grows with the recipe's sale price and the shop's best day of sales.
class ExchangeTabScript : public ManagedButtonsScript {
  public:
    // The gold that the offer pays.
    Text* exchangeEffectTexts = nullptr;
    // The offer's crystal price.
    Text* costText = nullptr;
    float multiplier = 1.0f;
    std::int32_t price = 0;

    void UpdateStatus() override;
    void Exchange();

    // The gold an offer pays now.
    static double Payout(float multiplier, std::int32_t bestSales, std::int32_t chickenPrice);
};

}  // namespace fry
