/*
 * Turns logical rectangles, texts and clips into output coordinates through the Letterbox that
 * Begin stores, so Begin has to come before a frame's other calls. Until then the scale is 0 and
 * sprites and texts yield nothing.
 */
#include "platform/shared/FrameLayout.h"

#include <algorithm>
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
    // A NaN width would pass the <= tests, hence the separate Finite check. Alpha is judged as a
    // byte: 0.001 becomes 0 and is skipped.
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
    // A 24 point text at scale 1.8 gives 43.2, so 43 pixels.
    place.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * box_.scale()));
    if (place.pixelSize < 1 || place.pixelSize > kMaxTextPixels) {
        return std::nullopt;
    }
    place.box = box_.RectToOuter(logical);
    // The anchors count row by row, three to a row: value 5 is column 2, row 1.
    place.column = static_cast<int>(anchor) % 3;
    place.row = static_cast<int>(anchor) / 3;
    return place;
}

FrameLayout::PixelRect FrameLayout::ClipRect(const std::optional<Rect>& logical) const {
    const Rect v = box_.viewport();
    const auto whole = [](float f) { return static_cast<int>(std::lround(f)); };
    PixelRect r{whole(v.x), whole(v.y), whole(v.width), whole(v.height)};
    if (!logical) {
        return r;
    }
    if (!Finite(*logical)) {
        return {};
    }
    // Within the screen first, so that every edge rounds to a pixel of the output.
    const Rect o = box_.RectToOuter(*logical);
    const float left = std::clamp(o.x, v.x, v.x + v.width);
    const float top = std::clamp(o.y, v.y, v.y + v.height);
    // Using left as the lower bound keeps the width from going negative, and left never exceeds
    // the viewport's right edge, as clamp requires.
    const float right = std::clamp(o.x + o.width, left, v.x + v.width);
    const float bottom = std::clamp(o.y + o.height, top, v.y + v.height);
    const int x0 = std::max(r.x, whole(left));
    const int y0 = std::max(r.y, whole(top));
    // Rounding x and width apart can differ from rounding the edge: x 0.3 and width 100.4 end at
    // 100, though 100.7 rounds to 101.
    const int x1 = std::min(r.x + r.width, whole(right));
    const int y1 = std::min(r.y + r.height, whole(bottom));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::uint8_t FrameLayout::Byte(float channel) {
    // Negated so that NaN lands here too; 0.5 gives 127.5, rounded to 128.
    if (!(channel > 0.0f)) {
        return 0;
    }
    return channel >= 1.0f ? 255 : static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

}  // namespace fry
