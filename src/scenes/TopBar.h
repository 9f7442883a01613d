#pragma once

#include <vector>

#include "scenes/ElementIds.h"

namespace fry {

class GrowingLabel;

class Button;
class GameObject;
class PopupManager;
class Runtime;
class UiManager;

// Builds the shop screen's top bar under a screen canvas: the UiManager's element with the
// counters (their icons at the x positions of the delta kinds), money, the shop's name
// ("UserName"), the buff icons with their days, and the column of buttons of the shop
// screen. Management, shop and settings open their popups; quests, chef and building are
// left for their panels to bind.
class TopBar {
  public:
    // The bar, its counters (an icon and a figure each), the buff icons (Buff0 to Buff3) with their days, and
    // the column of buttons.
#define FRYSHOP_TOP_BAR_ELEMENTS(X) \
    X(UiManager)                    \
    X(TopUi)                        \
    X(UserName)                     \
    X(GoldIcon)                     \
    X(GoldText)                     \
    X(FriedChickenIcon)             \
    X(FriedChickenText)             \
    X(RawChickenIcon)               \
    X(RawChickenText)               \
    X(CrystalIcon)                  \
    X(CrystalText)                  \
    X(LikeIcon)                     \
    X(LikeText)                     \
    X(Buff)                         \
    X(DaysBadge)                    \
    X(Days)                         \
    X(Buttons)                      \
    X(ManagementButton)             \
    X(ShopButton)                   \
    X(QuestButton)                  \
    X(ChefButton)                   \
    X(BuildingButton)               \
    X(SettingButton)                \
    X(Tag)                          \
    X(QuestMark)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_TOP_BAR_ELEMENTS)

    // The left edge of the column of buttons (of their name tags, the widest part), in
    // reference pixels from the screen's centre.
    static constexpr float kButtonColumnX = 465.0f;
    static constexpr float kButtonTagWidth = 164.0f;
    static constexpr float kButtonTagHeight = 46.0f;
    // The tags stand a little left of their buttons, so that the widest stays on the screen.
    static constexpr float kButtonTagX = -16.0f;
    // A tag widens to the left for a longer language's word, up to this (GrowingLabel).
    static constexpr float kButtonTagMostWidth = 270.0f;
    static constexpr float kButtonColumnLeft = kButtonColumnX + kButtonTagX - kButtonTagWidth * 0.5f;

    struct Parts {
        UiManager* ui = nullptr;
        Button* management = nullptr;
        Button* shop = nullptr;
        Button* quest = nullptr;
        // The quest button's notification mark (inactive until a quest can be claimed).
        GameObject* questMark = nullptr;
        Button* chef = nullptr;
        Button* building = nullptr;
        Button* settings = nullptr;
        // The buttons' name tags, which widen for a longer language's words.
        std::vector<GrowingLabel*> tags;
    };

    // `popups` (may be null) is the popup layer whose containers the buttons open.
    static Parts Build(Runtime& rt, GameObject* canvas, PopupManager* popups);
};

}  // namespace fry
