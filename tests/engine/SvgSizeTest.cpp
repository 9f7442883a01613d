#include <gtest/gtest.h>

#include <string>

#include "engine/SvgSize.h"

namespace fry {
namespace {

TEST(SvgSizeTest, ReadsTheRootElementsWidthAndHeight) {
    struct Case {
        const char* text;
        float width;
        float height;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="48.5">)", 120.0f, 48.5f},
        {"<?xml version=\"1.0\"?>\n<svg\n\twidth=\"7\"\r\nheight=\"9\"\n>", 7.0f, 9.0f},
        // The last of two in the tag.
        {R"(<svg width="1" height="2" width="3" height="4">)", 3.0f, 4.0f},
        // Not an attribute of its own, or past the tag's end.
        {R"(<svg stroke-width="5" data-height="6"><rect width="8" height="9"/></svg>)", 100.0f, 100.0f},
        {R"(<svg width=5 height="">)", 100.0f, 100.0f},
        // A tag without them leaves the next one to say.
        {R"(<svg id="a"><svg width="30" height="40">)", 30.0f, 40.0f},
        // Taken by the attribute but no number: the default, not an earlier one.
        {R"(<svg width="10" width="1.2.3" height="." >)", 100.0f, 100.0f},
        // The number's end is the first character that cannot be in one.
        {R"(<svg width="12px" height="3.5e2">)", 12.0f, 3.5f},
        {R"(<svg width="64")", 64.0f, 100.0f},
        {"", 100.0f, 100.0f},
        {R"(<rect width="8" height="9"/>)", 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        const Vec2 size = SvgSize::Of(c.text);
        EXPECT_EQ(size.x, c.width) << c.text;
        EXPECT_EQ(size.y, c.height) << c.text;
    }
}

}  // namespace
}  // namespace fry
