/*
 * Scales a shape to a share of the free area, keeping its proportions, and centres a window there.
 */
#include "platform/DisplayFit.h"

#include <algorithm>
#include <cmath>

namespace fry {

Vec2 DisplayFit::FirstWindowSize(Vec2 usableArea, Vec2 shape) {
    // Written so that NaN sizes also count as unknown: the shape itself then.
    if (!(shape.x > 0.0f && shape.y > 0.0f)) {
        return {1.0f, 1.0f};
    }
    if (!(usableArea.x > 0.0f && usableArea.y > 0.0f)) {
        return {std::round(shape.x), std::round(shape.y)};
    }
    // The smaller ratio fits both sides: area 1920x1000 and shape 9x16 give min(56.25, 192), so
    // 506x900.
    const auto scale = static_cast<float>(
        std::min(usableArea.y * kShareOfHeight / shape.y, usableArea.x * kShareOfHeight / shape.x));
    return {std::max(1.0f, std::floor(shape.x * scale)), std::max(1.0f, std::floor(shape.y * scale))};
}

Rect DisplayFit::Centred(const Rect& usableArea, Vec2 windowSize) {
    // Whole offsets; a window larger than the area starts outside it, as 5 points too wide gives
    // -3.
    return {usableArea.x + std::floor((usableArea.width - windowSize.x) * 0.5f),
            usableArea.y + std::floor((usableArea.height - windowSize.y) * 0.5f), windowSize.x, windowSize.y};
}

}  // namespace fry
