#pragma once

namespace fry {

class GameObject;
class Runtime;

// The tutorial in its slot: a page's picture and text under the head line with the page numbers, and the next
// button.
class TutorialPopupLayout {
  public:
    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
