#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace fry {

class GameObject;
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
    // UI only: the least width and height, in the object's own units, over which a pointer on
    // it is caught; a small picture takes a finger's touch over more than it draws, around
    // its middle.
    Vec2 touchSize{};

    // The object's rectangle on the screen (UI objects: position, size, pivot and scale).
    Rect ScreenRect() const;
    // The same rectangle for any UI object, drawn or not (a button, a field).
    static Rect ScreenRectOf(const GameObject* object);
    // The rectangle over which it catches the pointer: ScreenRect grown to touchSize.
    Rect TouchRect() const;
    virtual bool IsWorld() const { return false; }
    virtual void Draw(IRenderer& renderer) = 0;
};

}  // namespace fry
