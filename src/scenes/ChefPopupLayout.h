#pragma once

namespace fry {

class ChefPopupScript;
class GameObject;
class Runtime;

// The chef popup in its slot: the chef's picture, class and level, the effects now and
// next, the level purchase or the way to the promotion, and the promotion panel over it.
class ChefPopupLayout {
  public:
    static ChefPopupScript* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
