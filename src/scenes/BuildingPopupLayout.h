#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class BuildingUpgradePopup;
class GameObject;
class Runtime;

// The building popup in its slot: the next building's name and picture, the four effects
// with their change, and the upgrade's price and button.
class BuildingPopupLayout {
  public:
    // The next building and the heading of its effects.
#define FRYSHOP_BUILDING_POPUP_ELEMENTS(X) \
    X(NextBuildingLabel)                   \
    X(NextBuildingName)                    \
    X(BuildingBackdrop)                    \
    X(NextBuildingPicture)                 \
    X(TopBuildingPicture)                  \
    X(BuildingEffectsLabel)                \
    X(BuildingEffects)
    FRYSHOP_ELEMENT_IDS(Building, FRYSHOP_BUILDING_POPUP_ELEMENTS)
    // One effect (numbered by the effect), in the column of those shown.
#define FRYSHOP_BUILDING_EFFECT_ELEMENTS(X) X(BuildingEffect)
    FRYSHOP_ELEMENT_IDS(EffectRow, FRYSHOP_BUILDING_EFFECT_ELEMENTS)
    // The upgrade's price and purchase.
#define FRYSHOP_BUILDING_UPGRADE_ELEMENTS(X) \
    X(BuildingRule)                          \
    X(BuildingCostLabel)                     \
    X(BuildingCost)                          \
    X(BuildingUpgradeButton)
    FRYSHOP_ELEMENT_IDS(Upgrade, FRYSHOP_BUILDING_UPGRADE_ELEMENTS)

    static BuildingUpgradePopup* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
