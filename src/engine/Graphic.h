#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"

namespace fry {

class IRenderer;

// Anything drawn with a colour: UI images and texts, and world sprites.
class Graphic : public Component {
  public:
    static constexpr Family kFamily = kGraphic;
    using FamilyRoot = Graphic;
    Graphic() { JoinFamily(kFamily); }

    Color color = Color::White();
    // UI only: whether a pointer over it is caught (by it or the nearest handler above it).
    bool raycastTarget = true;

    // The object's rectangle on the screen (UI objects: position, size, pivot and scale).
    Rect ScreenRect() const;
    virtual bool IsWorld() const { return false; }
    virtual void Draw(IRenderer& renderer) = 0;
};

}  // namespace fry
