#pragma once

#include "engine/InputEvent.h"
#include "engine/Vec3.h"

namespace fry {

// The current runtime's input state. GetKeyDown is true in the frame a key went down;
// read inside a fixed step it is true in the first fixed step after the key went down,
// so a press in a frame without a fixed step is not lost.
class Input {
  public:
    static bool GetKeyDown(KeyCode key);
    // GetKeyDown of some key: one look for a component that asks about several.
    static bool AnyKeyDown();
    static bool GetKey(KeyCode key);
    // The pointer's screen position (pixels, origin at the bottom left).
    static Vec3 mousePosition();
    static bool pointerHeld();
};

}  // namespace fry
