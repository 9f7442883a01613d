#pragma once

#include "engine/Graphic.h"

namespace fry {

// Keeps what its object's children draw within the object's rectangle, and lets the pointer
// reach them only there: the window of a list that scrolls. It draws nothing itself, but
// catches the pointer over its whole rectangle (a drag between two rows still scrolls).
class RectMask : public Graphic {
  public:
    static constexpr Family kFamily = kRectMask;
    using FamilyRoot = RectMask;
    RectMask() { JoinFamily(kFamily); }

    void Draw(IRenderer&) override {}
};

}  // namespace fry
