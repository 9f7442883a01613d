/*
 * Begin stores the frame's letterbox; SpriteRect and TextAt then convert logical rectangles with
 * it or return nothing for what would not show. Before the first Begin the scale is 0, so both
 * return nothing.
 */
#include "platform/FrameLayout.h"

#include <cmath>

namespace fry {
namespace {
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
}  // namespace

void FrameLayout::Begin(Vec2 outputSize, int screenWidth, int screenHeight) {
    box_ = Letterbox(outputSize, screenWidth, screenHeight);
}

std::optional<Rect> FrameLayout::SpriteRect(const Rect& logical, const Color& color) const {
    // Alpha is tested as the byte it becomes: 0.001 gives 0.255, which rounds to 0 and is left
    // out.
    if (box_.scale() <= 0.0f || !Finite(logical) || logical.width <= 0.0f || logical.height <= 0.0f ||
        Byte(color.a) == 0) {
        return std::nullopt;
    }
    return box_.RectToOuter(logical);
}

std::optional<FrameLayout::TextPlace> FrameLayout::TextAt(std::string_view utf8, int fontSize,
                                                          const Color& color, const Rect& logical,
                                                          TextAnchor anchor) const {
    if (utf8.empty() || fontSize <= 0 || box_.scale() <= 0.0f || !Finite(logical) || Byte(color.a) == 0) {
        return std::nullopt;
    }
    TextPlace place;
    // Size 20 at scale 1.5 gives 30 pixels; size 1 at scale 0.4 rounds to 0 and is rejected.
    place.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * box_.scale()));
    if (place.pixelSize < 1 || place.pixelSize > kMaxTextPixels) {
        return std::nullopt;
    }
    place.box = box_.RectToOuter(logical);
    // Anchors count along the rows, three to each: value 5 gives column 2, row 1.
    place.column = static_cast<int>(anchor) % 3;
    place.row = static_cast<int>(anchor) / 3;
    return place;
}

std::uint8_t FrameLayout::Byte(float channel) {
    // Negated because NaN fails every comparison.
    if (!(channel > 0.0f)) {
        return 0;
    }
    return channel >= 1.0f ? 255 : static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

}  // namespace fry
