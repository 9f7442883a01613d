#pragma once

#include <vector>

#include "scenes/PopupLayer.h"

namespace fry {

class AdButtonScript;
class BuffTab;
class ExchangeTabScript;

// The tabs inside the shop popup: buffs for crystals, the crystal exchange and marketing,
// under a tab bar. The offers' prices and gains come from the balance tables.
class ShopPopupLayout {
  public:
    struct Panels {
        BuffTab* buffs = nullptr;
        std::vector<ExchangeTabScript*> exchange;
        std::vector<AdButtonScript*> marketing;
    };

    static Panels Build(const PopupLayer::SlotContext& context);
};

}  // namespace fry
