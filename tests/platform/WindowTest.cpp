#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "TestContent.h"
#include "platform/DisplayFit.h"
#include "platform/GlDriver.h"
#include "platform/SdlRenderer.h"

namespace fry {
namespace {
using testing::TestContent;

TEST(DisplayFit, TheFirstWindowTakesNineTenthsOfTheFreeHeightInTheGamesShape) {
    struct Case {
        Vec2 usable;
        Vec2 window;
    };
    const Case cases[] = {
        {{1366, 728}, {368, 655}},    // a laptop with a panel: the whole screen in view
        {{1920, 1050}, {531, 945}},   // full HD with a task bar
        {{2560, 1400}, {708, 1260}},  // larger screens get a larger window
        {{600, 2000}, {540, 960}},    // a narrow portrait display: its width is the limit
        {{0, 0}, {540, 960}},         // no display known: the game's own size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayFit::FirstWindowSize(c.usable, {540, 960}), c.window)
            << c.usable.x << "x" << c.usable.y;
    }
    EXPECT_EQ(DisplayFit::Centred({0, 28, 1366, 740}, {368, 655}), (Rect{499, 70, 368, 655}));
}

TEST(GlDriver, OnlyRasterizersThatRunOnTheProcessorCountAsSoftware) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlDriver::IsSoftware(c.name), c.software) << c.name;
    }
}

// The tests' display (SDL's offscreen driver) has only Mesa's OpenGL, which draws on the
// processor: an accelerated window there draws in software, and says why.
TEST(SdlRenderer, AWindowDrawsInSoftwareWhereOpenGlRunsOnTheProcessor) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        GTEST_SKIP() << "SDL_RENDER_DRIVER chooses the renderer here";
    }
    SdlRenderer::Options o;
    o.fontFile = TestContent::FontFile();
    SdlRenderer renderer(o);
    if (renderer.softwareGlDriver().empty()) {
        EXPECT_NE(renderer.rendererName(), "software") << "a real GPU keeps the accelerated renderer";
    } else {
        EXPECT_TRUE(GlDriver::IsSoftware(renderer.softwareGlDriver()));
        EXPECT_EQ(renderer.rendererName(), "software");
    }
}

TEST(SdlRenderer, AFittedWindowTakesTheDisplaysFreeAreaAndSwitchesToFullScreen) {
    SDL_Rect usable;
    SdlRenderer::Options o;
    o.software = true;
    o.fitDisplay = true;
    o.fontFile = TestContent::FontFile();
    SdlRenderer renderer(o);
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const Vec2 expected = DisplayFit::FirstWindowSize(
        {static_cast<float>(usable.w), static_cast<float>(usable.h)}, {540.0f, 960.0f});
    EXPECT_EQ(renderer.windowSize(), expected);
    EXPECT_FALSE(renderer.fullscreen());
    EXPECT_TRUE(renderer.SetFullscreen(true));
    EXPECT_TRUE(renderer.fullscreen());
    EXPECT_TRUE(renderer.SetFullscreen(false));
    EXPECT_FALSE(renderer.fullscreen());
}

}  // namespace
}  // namespace fry
