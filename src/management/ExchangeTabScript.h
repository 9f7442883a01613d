#pragma once

#include <cstdint>

#include "ui/ManagedButtonsScript.h"

namespace fry {

class Text;

// One crystal-to-gold offer of the exchange tab, a button of the tab's button group. The
// gold paid grows with the recipe's sale price and the shop's best day of sales (the rules'
// ExchangeCommand).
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
};

}  // namespace fry
