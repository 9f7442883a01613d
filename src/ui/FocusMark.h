#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace fry {

class GameObject;

// The mark on the control the keyboard has reached in a popup (Tab): four chunky corners
// around it, drawn above every popup, breathing a little so that the eye finds it. It follows
// the control as it grows under the pointer or moves with its list, and steps out of sight
// while the control is scrolled out of its list's window. The popup layer builds it.
class FocusMark : public Component {
  public:
    FocusMark() { UpdatesOnlyTheView(); }

    // Reference pixels: a corner's side, the corners' distance from the control, how much
    // further they breathe out, over how many seconds of real time.
    static constexpr float kCorner = 56.0f;
    static constexpr float kGap = 6.0f;
    static constexpr float kBreath = 6.0f;
    static constexpr float kBreathSeconds = 1.2f;

    // Top left, top right, bottom left, bottom right: children of the mark's object.
    std::array<GameObject*, 4> corners{};

    // Shows the mark around that object (a button, a field), or hides it (null).
    void Mark(GameObject* target);
    GameObject* target() const { return target_.get(); }

    void Update() override;

  private:
    void Place(float gap);

    WeakRef<GameObject> target_;
};

}  // namespace fry
