#pragma once

#include "engine/Vec2.h"

namespace fry {

// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // An empty rectangle (zero width or height) contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return width > 0.0f && height > 0.0f && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace fry
