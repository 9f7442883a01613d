#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace fry {

class GameObject;

// Draws a speech bubble around its remark: the bubble's own rectangle is the remark's
// measured size with its tail corner on the customer's head, and this keeps the picture
// (a body with a tail under its left end) around it and the remark centred in the body.
// Where the bubble goes on the screen is the bubble lane's (SpeechBubbleLane).
class BubbleLook : public Component {
  public:
    // Where the picture spans, across, from the bubble's anchor at full size.
    struct Extent {
        float left = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // Space between the remark and the body's edges.
    static constexpr float kMarginX = 24.0f;
    static constexpr float kMarginY = 12.0f;
    static constexpr float kWidthStep = 40.0f;

    GameObject* picture = nullptr;
    GameObject* text = nullptr;

    void Update() override;

    // The picture's extent around a remark of that size.
    static Extent Around(Vec2 remark);
};

}  // namespace fry
