#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scenes/PopupLayer.h"

namespace fry {

class AdButtonScript;
class BuffTab;
class ExchangeTabScript;

// The tabs inside the shop popup: buffs for crystals, the crystal exchange and marketing,
// under a tab bar. The offers' prices and gains are set here.
class ShopPopupLayout {
  public:
    struct ExchangeOffer {
        std::int32_t crystals;
        float multiplier;
    };
    struct MarketingOffer {
        std::int32_t gold;
        std::int32_t like;
    };

    // Crystals come from quests a handful at a time and buy buffs at 5 for 7 days, so ten
    // crystals pay about half of a young shop's good day (ten times the sale price at first,
    // then the best day's sales times the price); larger offers pay a bonus for saving up.
    static constexpr std::array<ExchangeOffer, 3> kExchangeOffers{{{10, 1.0f}, {30, 3.5f}, {100, 13.0f}}};
    // A new shop earns around a million gold a day from about 50 customers at 100 like
    // points, and the customer rate grows in step with the like points. The small offer
    // pays for itself in a day or two there; the larger ones buy like points more cheaply
    // for shops whose frying keeps up with the extra customers.
    static constexpr std::array<MarketingOffer, 3> kMarketingOffers{
        {{100000, 10}, {1000000, 120}, {10000000, 1500}}};

    struct Panels {
        BuffTab* buffs = nullptr;
        std::vector<ExchangeTabScript*> exchange;
        std::vector<AdButtonScript*> marketing;
    };

    static Panels Build(const PopupLayer::SlotContext& context);
};

}  // namespace fry
