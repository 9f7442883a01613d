/*
 * Checks how rectangles, texts, colours and clips of the 1080x1920 logical screen become output
 * pixels. The placing tests give a fresh layout the output size through Begin, ask it for one
 * result and compare that with a table row. Logical y grows upwards and output y downwards, so
 * expected boxes are flipped as well as scaled. A sprite or text that cannot be shown yields an
 * empty optional, while a clip is a rectangle in every case, possibly without area.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/shared/FrameLayout.h"

namespace fry {
namespace {

// NaN makes every ordered comparison false, so range checks have to be written to turn it away.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(FrameLayout, PlacesSpritesOnTheOutputAndLeavesOutWhatCannotBeSeen) {
    struct Case {
        const char* what;
        Vec2 output;
        Rect logical;
        float alpha;
        // In the first row the scale is 960 / 1920 = 0.5, so x is 270 + 100 * 0.5 = 320 and y is
        // 960 - (200 + 400) * 0.5 = 660.
        std::optional<Rect> outer;
    };
    // 1080x960 holds the 1080x1920 screen at half size between bars 270 wide.
    const Case cases[] = {
        {"a sprite", {1080, 960}, {100, 200, 300, 400}, 1.0f, Rect{320, 660, 150, 200}},
        {"faint but visible", {1080, 960}, {0, 0, 1080, 1920}, 0.003f, Rect{270, 0, 540, 960}},
        {"off the screen, still placed", {1080, 960}, {-200, 0, 100, 100}, 1.0f, Rect{170, 910, 50, 50}},
        {"transparent", {1080, 960}, {100, 200, 300, 400}, 0.001f, std::nullopt},
        {"alpha NaN", {1080, 960}, {100, 200, 300, 400}, kNan, std::nullopt},
        {"no width", {1080, 960}, {100, 200, 0, 400}, 1.0f, std::nullopt},
        {"negative height", {1080, 960}, {100, 200, 300, -1}, 1.0f, std::nullopt},
        {"NaN corner", {1080, 960}, {kNan, 200, 300, 400}, 1.0f, std::nullopt},
        {"infinite size", {1080, 960}, {0, 0, kInf, 400}, 1.0f, std::nullopt},
        {"an empty output", {0, 960}, {100, 200, 300, 400}, 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        FrameLayout layout;
        layout.Begin(c.output, 1080, 1920);
        // The alpha limit lies between two rows: 0.003 * 255 = 0.77 rounds to 1 and is placed,
        // 0.001 * 255 = 0.26 rounds to 0 and is not.
        const std::optional<Rect> outer = layout.SpriteRect(c.logical, Color(1, 1, 1, c.alpha));
        EXPECT_EQ(outer, c.outer) << c.what;
    }
}

TEST(FrameLayout, SizesTextsInOutputPixelsWithinTheirLimits) {
    struct Case {
        const char* what;
        Vec2 output;
        const char* text;
        int fontSize;
        float alpha;
        TextAnchor anchor;
        // The pixel size is the font size times the scale, rounded: 9 * 0.05 = 0.45 leaves no
        // pixel, 512 * 2 = 1024 is accepted and 513 * 2 = 1026 is not.
        std::optional<FrameLayout::TextPlace> place;
    };
    const Rect logical{100, 200, 300, 400};
    const Rect outer{320, 660, 150, 200};  // at half size, as above
    const Case cases[] = {
        {"upper left",
         {1080, 960},
         "Hi",
         40,
         1.0f,
         TextAnchor::UpperLeft,
         FrameLayout::TextPlace{outer, 20, 0, 0}},
        {"middle centre",
         {1080, 960},
         "Hi",
         41,
         1.0f,
         TextAnchor::MiddleCenter,
         FrameLayout::TextPlace{outer, 21, 1, 1}},  // 20.5 rounds up
        {"lower right",
         {1080, 960},
         "Hi",
         40,
         1.0f,
         TextAnchor::LowerRight,
         FrameLayout::TextPlace{outer, 20, 2, 2}},
        {"the largest",
         {2160, 3840},
         "Hi",
         512,
         1.0f,
         TextAnchor::UpperLeft,
         FrameLayout::TextPlace{{200, 2640, 600, 800}, 1024, 0, 0}},
        {"too large", {2160, 3840}, "Hi", 513, 1.0f, TextAnchor::UpperLeft, std::nullopt},
        {"too small", {108, 96}, "Hi", 9, 1.0f, TextAnchor::UpperLeft, std::nullopt},
        {"no size", {1080, 960}, "Hi", 0, 1.0f, TextAnchor::UpperLeft, std::nullopt},
        {"no text", {1080, 960}, "", 40, 1.0f, TextAnchor::UpperLeft, std::nullopt},
        {"transparent", {1080, 960}, "Hi", 40, 0.0f, TextAnchor::UpperLeft, std::nullopt},
        {"an empty output", {1080, 0}, "Hi", 40, 1.0f, TextAnchor::UpperLeft, std::nullopt},
    };
    for (const Case& c : cases) {
        FrameLayout layout;
        layout.Begin(c.output, 1080, 1920);
        const auto place = layout.TextAt(c.text, c.fontSize, Color(1, 1, 1, c.alpha), logical, c.anchor);
        // Ends the test on a mismatch, so c.place holds a value wherever it is dereferenced below.
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.what;
        if (place) {
            EXPECT_EQ(place->box, c.place->box) << c.what;
            EXPECT_EQ(place->pixelSize, c.place->pixelSize) << c.what;
            EXPECT_EQ(place->column, c.place->column) << c.what;
            EXPECT_EQ(place->row, c.place->row) << c.what;
        }
    }
    FrameLayout nan;
    nan.Begin({1080, 960}, 1080, 1920);
    EXPECT_FALSE(nan.TextAt("Hi", 40, Color::White(), {kNan, 0, 10, 10}, TextAnchor::UpperLeft));
}

TEST(FrameLayout, ColourChannelsBecomeBytes) {
    struct Case {
        float channel;
        int byte;
    };
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.998 * 255 = 254.49 rounds down to 254. Values
    // outside 0 to 1 are clamped, and NaN counts as 0.
    const Case cases[] = {{0.0f, 0},     {-1.0f, 0},  {kNan, 0},  {0.5f, 128},
                          {0.998f, 254}, {1.0f, 255}, {7.0f, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(FrameLayout::Byte(c.channel), c.byte) << c.channel;
    }
}

TEST(FrameLayout, ClipsAreWholePixelsOfTheScreenThatTileSideBySide) {
    using Pixels = FrameLayout::PixelRect;
    struct Case {
        const char* what;
        Vec2 output;
        std::optional<Rect> logical;
        // The edges are rounded and the size is their difference. In the half-pixel row the left
        // edge 320.5 becomes 321 and the right edge is 471, so the width is 150 and the neighbour
        // starts at 471. Rounding the width 150.5 by itself would give 151 and overlap the
        // neighbour by a pixel.
        Pixels expected;
    };
    // 1080x960 holds the 1080x1920 screen at half size between bars 270 wide.
    const Case cases[] = {
        {"no clip: the screen", {1080, 960}, std::nullopt, {270, 0, 540, 960}},
        {"a window", {1080, 960}, Rect{100, 200, 300, 400}, {320, 660, 150, 200}},
        {"half pixels round by their edges", {1080, 960}, Rect{101, 201, 301, 401}, {321, 659, 150, 201}},
        {"the neighbour starts where it ends", {1080, 960}, Rect{402, 201, 300, 401}, {471, 659, 150, 201}},
        {"cut at the screen's edges", {1080, 960}, Rect{-500, -500, 800, 1000}, {270, 710, 150, 250}},
        {"wholly off the screen", {1080, 960}, Rect{2000, 0, 100, 100}, {810, 910, 0, 50}},
        {"NaN", {1080, 960}, Rect{kNan, 0, 100, 100}, {}},
        {"infinite", {1080, 960}, Rect{0, 0, kInf, kInf}, {}},
        {"an empty output", {0, 960}, Rect{100, 200, 300, 400}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        FrameLayout layout;
        layout.Begin(c.output, 1080, 1920);
        const Pixels p = layout.ClipRect(c.logical);
        EXPECT_EQ(p.x, c.expected.x) << c.what;
        EXPECT_EQ(p.y, c.expected.y) << c.what;
        EXPECT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
    }
}

}  // namespace
}  // namespace fry
