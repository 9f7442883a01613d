/*
 * Works out one uniform scale and a centred viewport, which the conversions then share; they flip
 * y, so a rectangle's top-left corner comes from its logical y plus height.
 */
#include "platform/shared/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace fry {

Letterbox::Letterbox(Vec2 outerSize, Vec2 logicalSize) : logical_(logicalSize) {
    // Written so that NaN sizes also count as empty.
    if (!(outerSize.x > 0.0f && outerSize.y > 0.0f && logicalSize.x > 0.0f && logicalSize.y > 0.0f)) {
        return;
    }
    // The tighter side decides: 800 by 600 in 1920 by 1080 gives min(2.4, 1.8) = 1.8, a viewport
    // 1440 wide and bars of 240.
    scale_ = std::min(outerSize.x / logicalSize.x, outerSize.y / logicalSize.y);
    const float w = logicalSize.x * scale_;
    const float h = logicalSize.y * scale_;
    viewport_ = {(outerSize.x - w) * 0.5f, (outerSize.y - h) * 0.5f, w, h};
}

Vec2 Letterbox::ToLogical(Vec2 outer) const {
    if (scale_ <= 0.0f) {
        return {};
    }
    return {(outer.x - viewport_.x) / scale_, logical_.y - (outer.y - viewport_.y) / scale_};
}

Vec2 Letterbox::ToOuter(Vec2 logical) const {
    return {viewport_.x + logical.x * scale_, viewport_.y + (logical_.y - logical.y) * scale_};
}

Rect Letterbox::RectToOuter(const Rect& logical) const {
    const Vec2 topLeft = ToOuter({logical.x, logical.y + logical.height});
    return {topLeft.x, topLeft.y, logical.width * scale_, logical.height * scale_};
}

}  // namespace fry
