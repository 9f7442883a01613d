#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace fry {

// The size of the first window on a display: the game's portrait shape at about 90% of the
// height the desktop leaves free (panels and docks taken off), narrower when the free width
// is the limit, so that the whole screen, top bar to basket, is in view. Sizes are screen
// points; the result is whole points and at least 1 on each side.
class DisplayFit {
  public:
    static constexpr double kShareOfHeight = 0.9;

    static Vec2 FirstWindowSize(Vec2 usableArea, Vec2 shape);
    // The window centred in the usable area (x, y the top-left corner, y downward).
    static Rect Centred(const Rect& usableArea, Vec2 windowSize);
};

}  // namespace fry
