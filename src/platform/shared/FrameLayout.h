#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/TextAnchor.h"
#include "platform/shared/Letterbox.h"

namespace fry {

// Where one frame's drawings land on a renderer's output (the window's drawable, the
// offscreen picture, the page's canvas): the logical screen letterboxed in the output's
// pixels, and what is left out before anything is drawn (an empty output, rectangles that
// are empty or not finite, invisible colours, texts too small or too large to draw).
class FrameLayout {
  public:
    // The largest text, in output pixels, that is drawn.
    static constexpr int kMaxTextPixels = 1024;

    // A text's place on the output: its box, its size in pixels, and where it sits in the
    // box (column: left, centre, right; row: upper, middle, lower).
    struct TextPlace {
        Rect box;
        int pixelSize = 0;
        int column = 0;
        int row = 0;
    };

    // The layout of a frame with a logical screen of that size.
    void Begin(Vec2 outputSize, int screenWidth, int screenHeight);

    const Letterbox& box() const { return box_; }
    // The logical rectangle (x, y its bottom-left corner) on the output (x, y its top-left
    // corner), or nothing when it is not drawn.
    std::optional<Rect> SpriteRect(const Rect& logical, const Color& color) const;
    std::optional<TextPlace> TextAt(std::string_view utf8, int fontSize, const Color& color,
                                    const Rect& logical, TextAnchor anchor) const;

    // Whole pixels of the output, x, y the top-left corner.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };
    // What drawings are kept in: the logical screen, or the part of it within `logical`,
    // on whole pixels of the output (edges rounded, so that clips side by side tile); empty
    // when nothing of it shows.
    PixelRect ClipRect(const std::optional<Rect>& logical) const;

    // A colour channel (0..1) as a byte; below 0 and NaN are 0.
    static std::uint8_t Byte(float channel);

  private:
    Letterbox box_;
};

}  // namespace fry
