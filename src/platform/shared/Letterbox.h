#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace fry {

// Fits the game's logical screen into an outer area (the window in screen points, or its
// drawable in pixels) at the largest scale that keeps the aspect ratio, centred, with
// bars on the two free sides. Outer coordinates have their origin at the top left with
// y downward, as SDL's; logical ones at the bottom left with y upward, as the game's.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(Vec2 outerSize, Vec2 logicalSize);
    // The game's screen of that many logical pixels.
    Letterbox(Vec2 outerSize, int screenWidth, int screenHeight)
        : Letterbox(outerSize, {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}) {}

    // Outer units per logical pixel; 0 when either area is empty.
    float scale() const { return scale_; }
    // The logical screen inside the outer area; x, y is its top-left corner.
    Rect viewport() const { return viewport_; }
    Vec2 logicalSize() const { return logical_; }

    Vec2 ToLogical(Vec2 outer) const;
    Vec2 ToOuter(Vec2 logical) const;
    // A logical rectangle (x, y its bottom-left corner) in outer coordinates (x, y its
    // top-left corner).
    Rect RectToOuter(const Rect& logical) const;

  private:
    Vec2 logical_{};
    float scale_ = 0.0f;
    Rect viewport_{};
};

}  // namespace fry
