#pragma once

#include <vector>

#include "scenes/ElementIds.h"
#include "scenes/PopupLayer.h"

namespace fry {

class AdButtonScript;
class BuffTab;
class ExchangeTabScript;

// The tabs inside the shop popup: buffs for crystals, the crystal exchange and marketing,
// under a tab bar. The offers' prices and gains come from the balance tables.
class ShopPopupLayout {
  public:
    // The tab bar's buttons and the tabs they show.
#define FRYSHOP_SHOP_TABS(X) \
    X(BuffTabButton)         \
    X(BuffTab)               \
    X(ExchangeTabButton)     \
    X(ExchangeTab)           \
    X(MarketingTabButton)    \
    X(MarketingTab)
    FRYSHOP_ELEMENT_IDS(Tabs, FRYSHOP_SHOP_TABS)
    // One buff's card (numbered by the buff): its icon, name and what it does, and its
    // purchase with the days and the crystals.
#define FRYSHOP_BUFF_CARD_ELEMENTS(X) \
    X(BuffCard)                       \
    X(Icon)                           \
    X(Name)                           \
    X(Info)                           \
    X(BuffButton)                     \
    X(Days)                           \
    X(Price)
    FRYSHOP_ELEMENT_IDS(Buff, FRYSHOP_BUFF_CARD_ELEMENTS)
    // One exchange offer's card (numbered by the offer): the crystals, the gold, the exchange.
#define FRYSHOP_EXCHANGE_CARD_ELEMENTS(X) \
    X(ExchangeCard)                       \
    X(Icon)                               \
    X(ExchangeButton)                     \
    X(Crystals)                           \
    X(Arrow)                              \
    X(Gold)
    FRYSHOP_ELEMENT_IDS(Exchange, FRYSHOP_EXCHANGE_CARD_ELEMENTS)
    // One marketing offer's card (numbered by the offer): its name, the like points, the purchase.
#define FRYSHOP_MARKETING_CARD_ELEMENTS(X) \
    X(MarketingCard)                       \
    X(Icon)                                \
    X(Name)                                \
    X(Like)                                \
    X(MarketingButton)                     \
    X(Price)
    FRYSHOP_ELEMENT_IDS(Marketing, FRYSHOP_MARKETING_CARD_ELEMENTS)
    // The hint under each tab's cards.
#define FRYSHOP_BUFF_HINT(X) X(buffHint)
    FRYSHOP_ELEMENT_IDS(BuffHint, FRYSHOP_BUFF_HINT)
#define FRYSHOP_EXCHANGE_HINT(X) X(exchangeHint)
    FRYSHOP_ELEMENT_IDS(ExchangeHint, FRYSHOP_EXCHANGE_HINT)
#define FRYSHOP_MARKETING_HINT(X) X(marketingHint)
    FRYSHOP_ELEMENT_IDS(MarketingHint, FRYSHOP_MARKETING_HINT)

    struct Panels {
        BuffTab* buffs = nullptr;
        std::vector<ExchangeTabScript*> exchange;
        std::vector<AdButtonScript*> marketing;
    };

    static Panels Build(const PopupLayer::SlotContext& context);
};

}  // namespace fry
