#pragma once

#include "engine/Component.h"

namespace fry {

// The root of a screen-space UI layer. A top-level canvas sits at the centre of the
// screen and scales the 1080x1920 reference resolution to the screen's width, so its
// children are laid out in reference pixels around the centre. Higher sortingOrder
// draws later (on top) and is hit first.
class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Places a top-level canvas over the screen; the runtime calls it every frame.
    void FitToScreen(int screenWidth, int screenHeight);
    bool IsRoot() const;
    float scaleFactor() const;
};

}  // namespace fry
