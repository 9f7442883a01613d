#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/shared/Letterbox.h"

namespace fry {
namespace {

TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheFreeSides) {
    struct Case {
        Vec2 outer;
        float scale;
        Rect viewport;  // x, y top left
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0, 540, 960}},      // exact fit
        {{1080, 960}, 0.5f, {270, 0, 540, 960}},   // wide: bars left and right
        {{540, 1200}, 0.5f, {0, 120, 540, 960}},   // tall: bars above and below
        {{2160, 3840}, 2.0f, {0, 0, 2160, 3840}},  // a high-density drawable
        {{100, 100},
         100.0f / 1920.0f,
         {50.0f - 1080.0f * 100.0f / 3840.0f, 0, 1080.0f * 100.0f / 1920.0f, 100}},
    };
    for (const Case& c : cases) {
        const Letterbox box(c.outer, {1080, 1920});
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_NEAR(box.viewport().x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(box.viewport().y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(box.viewport().width, c.viewport.width, 1e-3f);
        EXPECT_NEAR(box.viewport().height, c.viewport.height, 1e-3f);
    }
}

TEST(Letterbox, MapsBothWaysWithTheScreenOriginAtTheBottomLeft) {
    const Letterbox box({1080, 960}, {1080, 1920});  // viewport x 270..810
    struct Case {
        Vec2 outer;
        Vec2 logical;
    };
    const Case cases[] = {
        {{270, 0}, {0, 1920}},     // top left of the screen
        {{810, 960}, {1080, 0}},   // bottom right
        {{540, 480}, {540, 960}},  // centre
        {{0, 480}, {-540, 960}},   // in the left bar: off the screen, not clamped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.ToLogical(c.outer), c.logical);
        EXPECT_EQ(box.ToOuter(c.logical), c.outer);
    }
    // A rectangle keeps its size and turns its bottom-left corner into a top-left one.
    const Rect r = box.RectToOuter({100, 200, 300, 400});
    EXPECT_EQ(r, (Rect{320, 660, 150, 200}));
}

TEST(Letterbox, AnEmptyAreaMapsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vec2 outer : {Vec2{0, 960}, Vec2{540, 0}, Vec2{-5, -5}, Vec2{nan, 960}}) {
        const Letterbox box(outer, {1080, 1920});
        EXPECT_EQ(box.scale(), 0.0f);
        EXPECT_EQ(box.ToLogical({10, 10}), Vec2());
    }
    EXPECT_EQ(Letterbox({540, 960}, {0, 0}).scale(), 0.0f);
}

}  // namespace
}  // namespace fry
