#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class Runtime;

// The shop scene "Main", built anew for every shop day: the evening sky, the shop building
// with the frying bars, the street with its counter where customers buy, the oil basket
// with its oil display, the clock, the customer flow, the pool of figures, bubbles and
// pieces, the top bar and the popup layer, and the game start.
class MainScene {
  public:
    // What the shop screen shows beside its popups: the frying station with the oil display, the clock, the
    // frying bars.
#define FRYSHOP_MAIN_SCENE_ELEMENTS(X) \
    X(FryingStation)                   \
    X(OilBasket)                       \
    X(Oil)                             \
    X(OilBubble)                       \
    X(OilDisplay)                      \
    X(OilLabel)                        \
    X(OilScreen)                       \
    X(OilStatus)                       \
    X(Info)                            \
    X(HudCanvas)                       \
    X(DateTimePanel)                   \
    X(DateTimeText)                    \
    X(ProgressBar)                     \
    X(PlayerBar)                       \
    X(EmployeeBar)                     \
    X(EmployeeBadge)                   \
    X(EmployeeCount)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_MAIN_SCENE_ELEMENTS)

    static constexpr const char* kName = "Main";
    static constexpr int kSkyLayers = 4;
    // World units of the street: figures walk in the band between these heights.
    static constexpr float kStreetLow = -2.4f;
    static constexpr float kStreetHigh = -1.4f;
    static constexpr float kBasketX = -1.0f;
    static constexpr float kBasketY = -3.9f;
    // Screen canvases, bottom to top.
    static constexpr int kBubbleOrder = 30;
    static constexpr int kHudOrder = 40;
    static constexpr int kTopBarOrder = 50;
    static constexpr int kPopupOrder = 100;
    // Coins and sparks answer payments made in popups too.
    static constexpr int kEffectsOrder = 110;
    // The new recipe's presentation shows over the popup where research is bought.
    static constexpr int kPresentationOrder = 120;

    static void Register(Runtime& rt);
    static void Build(Runtime& rt);
};

}  // namespace fry
