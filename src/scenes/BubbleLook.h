#pragma once

#include "engine/Component.h"

namespace fry {

class GameObject;

// Draws a speech bubble around its remark: the bubble's own rectangle is the remark's
// measured size with its tail corner on the customer's head, and this keeps the picture
// (a body with a tail under its left end) around it, the remark centred in the body and
// the whole bubble inside the screen. Runs after the bubble has followed its customer.
class BubbleLook : public Component {
  public:
    // Space between the remark and the body's edges, and the screen's edge.
    static constexpr float kMarginX = 24.0f;
    static constexpr float kMarginY = 12.0f;
    static constexpr float kScreenMargin = 12.0f;

    GameObject* picture = nullptr;
    GameObject* text = nullptr;

    void Update() override;
};

}  // namespace fry
