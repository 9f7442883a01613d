#pragma once

#include "engine/Component.h"

namespace fry {

// The root of a UI layer. A top-level screen-space canvas sits at the centre of the
// screen and scales the 1080x1920 reference resolution to the screen's width, so its
// children are laid out in reference pixels around the centre; it is drawn over the
// world, higher sortingOrder later (on top) and hit first.
// A world-space canvas is a world object like any other (its position in world units,
// usually scaled 0.01 so that its children measure in pixels); its UI is drawn and hit
// among the world sprites, by sortingOrder and then distance.
class Canvas : public Component {
  public:
    static constexpr Family kFamily = kCanvas;
    using FamilyRoot = Canvas;
    Canvas() { JoinFamily(kFamily); }

    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    enum class RenderMode { ScreenSpace, WorldSpace };

    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpace;

    void OnEnable() override;
    void OnDisable() override;
    // Places a top-level canvas over the screen: when it is enabled and when the screen
    // changes size.
    void FitToScreen(int screenWidth, int screenHeight);
    bool IsRoot() const;
    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    float scaleFactor() const;
    // The outermost canvas above (or on) an object, or null when it is not UI.
    static const Canvas* RootOf(const GameObject* object);
};

}  // namespace fry
