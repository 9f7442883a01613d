/*
 * Passes the game's drawing to the page's canvas, with layout_ turning logical rectangles into
 * device pixels. BeginFrame must come first, since it gives layout_ the sizes the later calls use.
 * SetClip and the draw calls share clippedAway_, and sprites are registered with the page when
 * first drawn.
 */
#include "platform/web/WebRenderer.h"

#include <cmath>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Utf8.h"
#include "platform/web/Page.h"

namespace fry {
WebRenderer::Sizes WebRenderer::ReadSizes() const {
    float s[4] = {};
    fry_page_sizes(s);
    return {s[0], s[1], s[2], s[3]};
}

Letterbox WebRenderer::PageLetterbox(int screenWidth, int screenHeight) const {
    const Sizes s = ReadSizes();
    return Letterbox({s.cssWidth, s.cssHeight}, screenWidth, screenHeight);
}

void WebRenderer::BeginFrame(int screenWidth, int screenHeight) {
    const Sizes s = ReadSizes();
    layout_.Begin({s.deviceWidth, s.deviceHeight}, screenWidth, screenHeight);
    const Rect v = layout_.box().viewport();
    fry_canvas_begin(v.x, v.y, v.width, v.height);
    // A clip left empty by the last frame must not hide this one.
    clippedAway_ = false;
}

void WebRenderer::SetClip(const std::optional<Rect>& logical) {
    if (!logical) {
        clippedAway_ = false;
        fry_canvas_clip(0, 0, 0, 0, 0);
        return;
    }
    const FrameLayout::PixelRect c = layout_.ClipRect(logical);
    // An empty clip isn't sent to the page. The draw calls return early instead, until the next
    // SetClip or BeginFrame, so the page's older clip has no effect meanwhile.
    clippedAway_ = c.empty();
    if (!clippedAway_) {
        fry_canvas_clip(1, c.x, c.y, c.width, c.height);
    }
}

// known_ is indexed by sprite id: 0 is not looked up yet, 1 registered, -1 without a file. Id 7 in
// an empty list grows it to 8 entries. Both outcomes are remembered, so each id is looked up and
// registered at most once.
bool WebRenderer::Known(const Sprite& sprite) {
    const auto id = static_cast<std::size_t>(sprite.id());
    if (id >= known_.size()) {
        known_.resize(id + 1, 0);
    }
    if (known_[id] == 0) {
        std::string file;
        try {
            file = Resources::SpriteFile(sprite.id());
        } catch (const std::out_of_range&) {
            // a sprite of a content folder that has since been replaced
        }
        known_[id] = file.empty() ? -1 : 1;
        if (!file.empty()) {
            fry_canvas_register(sprite.id(), file.c_str());
        }
    }
    return known_[id] > 0;
}

void WebRenderer::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) {
    const std::optional<Rect> outer = layout_.SpriteRect(rect, color);
    if (!outer || clippedAway_) {
        return;
    }
    const Rect& o = *outer;
    const int a = FrameLayout::Byte(color.a);
    const int r = FrameLayout::Byte(color.r);
    const int g = FrameLayout::Byte(color.g);
    const int b = FrameLayout::Byte(color.b);
    // The order matters: the sprite is tested before its id is used as an index, and Known
    // registers the file before the page is asked to draw it. The colour is packed as 0xRRGGBB, so
    // 255, 128, 0 becomes 0xFF8000, and alpha goes separately as a fraction. A 0 from the page
    // falls through to the box.
    if (sprite && Known(sprite) &&
        fry_canvas_sprite(sprite.id(), o.x, o.y, o.width, o.height, (r << 16) | (g << 8) | b,
                          static_cast<float>(a) / 255.0f, flipX ? 1 : 0) != 0) {
        return;
    }
    // No picture: a plain box, as on the desktop.
    fry_canvas_box(o.x, o.y, o.width, o.height, r, g, b, a);
}

void WebRenderer::DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box,
                           TextAnchor anchor, bool wrap) {
    const std::optional<FrameLayout::TextPlace> place = layout_.TextAt(utf8, fontSize, color, box, anchor);
    if (!place || clippedAway_) {
        return;
    }
    // Invalid bytes become U+FFFD; NULs (which would cut the text) and carriage returns go.
    text_.clear();
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\0' && cp != U'\r') {
            Utf8::Append(text_, cp);
        }
    }
    // Text that is empty or only line breaks has nothing to show, so the page isn't called.
    if (text_.find_first_not_of('\n') == std::string::npos) {
        return;
    }
    const Rect& o = place->box;
    fry_canvas_text(text_.c_str(), place->pixelSize, FrameLayout::Byte(color.r), FrameLayout::Byte(color.g),
                    FrameLayout::Byte(color.b), FrameLayout::Byte(color.a), o.x, o.y, o.width, o.height,
                    place->column, place->row, wrap ? 1 : 0);
}

void WebRenderer::EndFrame() {
    fry_canvas_end();
}

}  // namespace fry
