/*
 * Re-stacks the visible children when a bit mask of who is shown differs from the last one.
 */
#include "scenes/VerticalStack.h"

#include "engine/GameObject.h"

namespace fry {

void VerticalStack::Update() {
    const auto& children = gameObject()->children();
    unsigned long long shown = 0;
    int count = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->activeSelf()) {
            shown |= i < 64 ? 1ull << i : 0ull;
            ++count;
        }
    }
    if (shown == placedFor_) {
        return;
    }
    placedFor_ = shown;
    // Starts half the block above the centre: three rows 60 apart land at 60, 0 and -60.
    float y = spacing * static_cast<float>(count - 1) * 0.5f;
    for (const auto& child : children) {
        if (child->activeSelf()) {
            child->localPosition.y = y;
            y -= spacing;
        }
    }
}

}  // namespace fry
