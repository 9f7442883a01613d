#pragma once

namespace fry {

class BuildingUpgradePopup;
class GameObject;
class Runtime;

// The building popup in its slot: the next building's name and picture, the four effects
// with their change, and the upgrade's price and button.
class BuildingPopupLayout {
  public:
    static BuildingUpgradePopup* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
