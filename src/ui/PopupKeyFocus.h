#pragma once

#include <vector>

#include "engine/WeakRef.h"

namespace fry {

class Button;
class FocusMark;
class GameObject;
class InputField;
class PointerReceiver;
class Runtime;

// Keyboard play inside the popup on top. Tab walks its fields and buttons in reading order
// (top to bottom, left to right along a line), Shift+Tab backwards, round at the ends,
// scrolling a list to show the one reached; a field reached takes the typing, a button
// reached is what Return or Space presses, and the mark shows it. Nothing is reached at first
// (the popup's own Return button answers), nor after a pointer press or once the control
// has left the popup on top.
class PopupKeyFocus {
  public:
    WeakRef<FocusMark> mark;

    // Moves to the next control of `popup` (the previous one when `backwards`), from the one
    // reached, else from the field that has the typing, else from the ends.
    void Move(Runtime& rt, GameObject* popup, bool backwards);
    // The button reached, when it is still in `popup` and can be pressed.
    Button* ButtonIn(const GameObject* popup) const;
    // Forgets what was reached when it is not in `popup` any more (null: none open).
    void Keep(const GameObject* popup);
    void Forget();

    // The controls Tab walks in `popup`, in their order.
    static std::vector<PointerReceiver*> Controls(GameObject* popup);

  private:
    void Reach(Runtime& rt, PointerReceiver* control);

    WeakRef<PointerReceiver> reached_;
};

}  // namespace fry
