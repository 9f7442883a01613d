#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;

// The raw-chicken purchase in its slot: the count as a field and a slider, its cost, the most the shop may
// buy, and the buy button.
class ChickenBuyPopupLayout {
  public:
#define FRYSHOP_CHICKEN_BUY_POPUP_ELEMENTS(X) \
    X(ChickenIcon)                            \
    X(CountInput)                             \
    X(CountSlider)                            \
    X(CountLabel)                             \
    X(RawChickenValue)                        \
    X(CostLabel)                              \
    X(CostValue)                              \
    X(MaxLabel)                               \
    X(MaxValue)                               \
    X(BuyButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_CHICKEN_BUY_POPUP_ELEMENTS)

    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
