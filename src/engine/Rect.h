#pragma once

#include "engine/Vec2.h"

namespace fry {

// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace fry
