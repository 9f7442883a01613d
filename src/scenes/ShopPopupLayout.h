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

    // A sale pays about twice the recipe's price, so an offer of multiplier 1 pays about
    // half of the best day's takings (at least ten sales' worth). Crystals come from quests a
    // handful at a time, and five of them buy a week of a buff, which is worth far more to a
    // growing shop: the exchange is for crystals to spare, with a bonus for saving up.
    static constexpr std::array<ExchangeOffer, 3> kExchangeOffers{{{10, 1.0f}, {30, 3.5f}, {100, 13.0f}}};
    // A new shop has 100 like points: a customer every 2 seconds, half of whom buy, so about
    // 30 sales in a day of 2 minutes, about a million gold once the frying keeps up. Customers
    // come in proportion to the like points, so the small offer (10 % more customers there)
    // pays for itself within a day or two; the larger ones sell like points cheaper for shops
    // whose frying and stock keep up with the extra customers.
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
