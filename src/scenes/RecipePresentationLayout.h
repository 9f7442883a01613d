#pragma once

namespace fry {

class ChickenUpgradeDirectionScript;
class GameObject;
class Runtime;

// The full-screen presentation of a new recipe, on its own screen canvas above the popups
// so that it shows over the management popup where research is bought.
class RecipePresentationLayout {
  public:
    static ChickenUpgradeDirectionScript* Build(Runtime& rt, int sortingOrder);
};

}  // namespace fry
