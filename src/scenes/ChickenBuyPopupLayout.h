#pragma once

namespace fry {

class GameObject;
class Runtime;

// The raw-chicken purchase in its slot: the count as a field and a slider, its cost, the most the shop may
// buy, and the buy button.
class ChickenBuyPopupLayout {
  public:
    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
