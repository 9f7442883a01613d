#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class ChefPopupScript;
class GameObject;
class Runtime;

// The chef popup in its slot: the chef's picture, class and level, the effects now and
// next, the level purchase or the way to the promotion, and the promotion panel over it.
class ChefPopupLayout {
  public:
    // The chef, the class and level, and the heads of the effects.
#define FRYSHOP_CHEF_POPUP_ELEMENTS(X) \
    X(ChefPicture)                     \
    X(ChefRating)                      \
    X(ChefLevel)                       \
    X(EffectNowLabel)                  \
    X(EffectNextLabel)
    FRYSHOP_ELEMENT_IDS(Chef, FRYSHOP_CHEF_POPUP_ELEMENTS)
    // One effect's row (numbered by the effect): its name, now and next.
#define FRYSHOP_CHEF_EFFECT_ELEMENTS(X) \
    X(ChefEffectLabel)                  \
    X(ChefEffectNow)                    \
    X(ChefEffectArrow)                  \
    X(ChefEffectNext)
    FRYSHOP_ELEMENT_IDS(EffectRow, FRYSHOP_CHEF_EFFECT_ELEMENTS)
    // The next step: the level within the class, or at the top of a class the way to the
    // promotion, and the promotion's panel over the popup.
#define FRYSHOP_CHEF_STEP_ELEMENTS(X) \
    X(ChefRule)                       \
    X(UpgradeTab)                     \
    X(ChefUpgradeLabel)               \
    X(ChefUpgradeCost)                \
    X(ChefUpgradeButton)              \
    X(ClassUpTab)                     \
    X(ClassUpHint)                    \
    X(ClassUpButton)                  \
    X(ClassUpPopup)                   \
    X(Dim)                            \
    X(Box)                            \
    X(Title)                          \
    X(ClassUpCloseButton)             \
    X(ClassUpChance)                  \
    X(ClassUpNote)                    \
    X(ClassUpGoldButton)              \
    X(ClassUpGoldCost)                \
    X(ClassUpCrystalButton)           \
    X(ClassUpCrystalCost)             \
    X(ClassUpCancelButton)
    FRYSHOP_ELEMENT_IDS(Step, FRYSHOP_CHEF_STEP_ELEMENTS)

    static ChefPopupScript* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
