#pragma once

#include "engine/InputEvent.h"
#include "platform/shared/Letterbox.h"

namespace fry {

class Graphic;
class InputField;

// What the desktop's input (SDL) and the browser's (the page's events) map alike: the
// pointer from the window's or page's coordinates to the logical screen, which key presses
// reach the game, and the picture of a text field that the input method sits beside.
class InputMapping {
  public:
    // The pointer event at a point of the window or page (outer coordinates of the box).
    static InputEvent Pointer(InputEvent::Type type, const Letterbox& box, Vec2 outer);
    // Whether a key press reaches the game: a held key repeats only for Backspace, Delete
    // and the arrows (a held Escape must not open and close popups over and over).
    static bool KeyDownCounts(KeyCode key, bool repeat);
    // What shows the field on the screen: its own graphic, else its text; null when neither.
    static const Graphic* FieldGraphic(const InputField& field);
};

}  // namespace fry
