#pragma once

namespace fry {

class GameObject;
class Runtime;

// The name popup in its slot, shown on the first run: the hint, the shop's name and its confirm button.
class NamePopupLayout {
  public:
    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
