#include "platform/web/WebRenderer.h"

#include <cmath>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Utf8.h"
#include "platform/web/Page.h"

namespace fry {
namespace {
int ToByte(float v) {
    if (!(v > 0.0f)) {
        return 0;
    }
    return v >= 1.0f ? 255 : static_cast<int>(std::lround(v * 255.0f));
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
}  // namespace

WebRenderer::Sizes WebRenderer::ReadSizes() const {
    float s[4] = {};
    fry_page_sizes(s);
    return {s[0], s[1], s[2], s[3]};
}

Letterbox WebRenderer::PageLetterbox(int screenWidth, int screenHeight) const {
    const Sizes s = ReadSizes();
    return Letterbox({s.cssWidth, s.cssHeight},
                     {static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
}

void WebRenderer::BeginFrame(int screenWidth, int screenHeight) {
    const Sizes s = ReadSizes();
    frameBox_ = Letterbox({s.deviceWidth, s.deviceHeight},
                          {static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    const Rect v = frameBox_.viewport();
    fry_canvas_begin(v.x, v.y, v.width, v.height);
}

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
    if (frameBox_.scale() <= 0.0f || !Finite(rect) || rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    const int a = ToByte(color.a);
    if (a == 0) {
        return;
    }
    const Rect o = frameBox_.RectToOuter(rect);
    const int r = ToByte(color.r);
    const int g = ToByte(color.g);
    const int b = ToByte(color.b);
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
    if (utf8.empty() || fontSize <= 0 || frameBox_.scale() <= 0.0f || !Finite(box)) {
        return;
    }
    const int a = ToByte(color.a);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * frameBox_.scale()));
    if (a == 0 || pixelSize < 1 || pixelSize > 1024) {
        return;
    }
    // Invalid bytes become U+FFFD; NULs (which would cut the text) and carriage returns go.
    text_.clear();
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\0' && cp != U'\r') {
            Utf8::Append(text_, cp);
        }
    }
    if (text_.find_first_not_of('\n') == std::string::npos) {
        return;
    }
    const Rect o = frameBox_.RectToOuter(box);
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    fry_canvas_text(text_.c_str(), pixelSize, ToByte(color.r), ToByte(color.g), ToByte(color.b), a, o.x, o.y,
                    o.width, o.height, column, row, wrap ? 1 : 0);
}

void WebRenderer::EndFrame() {
    fry_canvas_end();
}

}  // namespace fry
