/*
 * Stands between the code that draws and an SDL renderer, and measures the ground behind each text
 * by reading the output before and after the text is drawn. BeginFrame must come first, as it sets
 * the screen size from which DrawText works out where a box lies on the output. SetClip keeps a
 * copy of the window, which narrows the area read for the texts that follow. The luminances stored
 * this way are what Contrast can then compare with a text's own colour.
 */
#include "TextWatch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/SdlRenderer.h"

namespace fry::testing {
namespace {

// Undoes the sRGB curve for a channel in 0..1, with a straight line near black and a power above
// it: 0.5 becomes about 0.214.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The output pixels of a frame within `area` (clamped to the output), row by row.
std::vector<std::uint32_t> Pixels(SDL_Renderer* renderer, const SDL_Rect& area) {
    // The sizes must not be negative, as the cast would turn them into huge ones; DrawText checks
    // them before it calls.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    if (!pixels.empty() &&
        SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0) {
        // An empty result tells the caller that nothing could be read.
        pixels.clear();
    }
    return pixels;
}

// Red, green and blue lie in bits 16, 8 and 0 upwards; the alpha on top is ignored.
float PixelLuminance(std::uint32_t argb) {
    return TextWatch::Luminance(static_cast<float>((argb >> 16) & 0xFFu) / 255.0f,
                                static_cast<float>((argb >> 8) & 0xFFu) / 255.0f,
                                static_cast<float>(argb & 0xFFu) / 255.0f);
}

}  // namespace

// The weights add up to 1, so white gives 1 and black 0.
float TextWatch::Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

// The lighter value goes on top whichever way round they come: black and white give 1.05 / 0.05 =
// 21.
float TextWatch::Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// Allows half a unit of difference on each side of the box and returns the first match. The
// pointer leads into the list of texts, so it must not be kept past the next DrawText or
// BeginFrame.
const TextWatch::Drawn* TextWatch::Find(const std::string& text, const Rect& box) const {
    for (const Drawn& d : texts_) {
        if (d.text == text && std::abs(d.box.x - box.x) < 0.5f && std::abs(d.box.y - box.y) < 0.5f &&
            std::abs(d.box.width - box.width) < 0.5f && std::abs(d.box.height - box.height) < 0.5f) {
            return &d;
        }
    }
    return nullptr;
}

bool TextWatch::IsActive() const {
    return inner_.IsActive();
}

void TextWatch::BeginFrame(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
    clip_.reset();
    // Emptied here and not in EndFrame, so that a finished frame can still be examined.
    texts_.clear();
    inner_.BeginFrame(w, h);
}

void TextWatch::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) {
    inner_.DrawSprite(sprite, rect, color, flipX);
}

void TextWatch::DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box,
                         TextAnchor anchor, bool wrap) {
    Drawn drawn{std::string(utf8), fontSize, color, box, {}};
    // The letters' pixels: those the text changes within its box on the output, widened by
    // a little for strokes that stand out of it, and within the list's window it is clipped to.
    const Letterbox out = inner_.OutputLetterbox(screenWidth_, screenHeight_);
    const Rect outer = out.RectToOuter(box);
    // A quarter of the letter size in output pixels: size 40 at scale 0.5 adds 5 pixels on each
    // side.
    const float margin = static_cast<float>(fontSize) * out.scale() * 0.25f;
    float left = outer.x - margin;
    float top = outer.y - margin;
    float right = outer.x + outer.width + margin;
    float bottom = outer.y + outer.height + margin;
    if (clip_.has_value()) {
        const Rect c = out.RectToOuter(*clip_);
        left = std::max(left, c.x);
        top = std::max(top, c.y);
        right = std::min(right, c.x + c.width);
        bottom = std::min(bottom, c.y + c.height);
    }
    const Vec2 size = inner_.outputSize();
    // Rounds outwards to whole pixels: from 10.4 to 20.2 reads 11 pixels starting at 10. A box off
    // the output or outside the window ends up with no width or height, is not read, and keeps an
    // empty background.
    SDL_Rect area{static_cast<int>(std::floor(std::max(left, 0.0f))),
                  static_cast<int>(std::floor(std::max(top, 0.0f))), 0, 0};
    area.w = static_cast<int>(std::ceil(std::min(right, size.x))) - area.x;
    area.h = static_cast<int>(std::ceil(std::min(bottom, size.y))) - area.y;
    std::vector<std::uint32_t> before;
    if (area.w > 0 && area.h > 0) {
        before = Pixels(inner_.sdlRenderer(), area);
    }
    inner_.DrawText(utf8, fontSize, color, box, anchor, wrap);
    if (!before.empty()) {
        // The same area again, so equal indexes mean the same pixel.
        const std::vector<std::uint32_t> after = Pixels(inner_.sdlRenderer(), area);
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (before[i] != after[i]) {
                drawn.background.push_back(PixelLuminance(before[i]));
            }
        }
        // Letters of the very colour of their ground change nothing: they are read against
        // all of it.
        if (drawn.background.empty()) {
            for (std::uint32_t p : before) {
                drawn.background.push_back(PixelLuminance(p));
            }
        }
    }
    texts_.push_back(std::move(drawn));
}

void TextWatch::SetClip(const std::optional<Rect>& logical) {
    clip_ = logical;
    inner_.SetClip(logical);
}

void TextWatch::EndFrame() {
    inner_.EndFrame();
}

}  // namespace fry::testing
