#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "TestContent.h"
#include "engine/FakePlatform.h"
#include "engine/RealtimeDriver.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"
#include "platform/DisplayFit.h"
#include "platform/GlDriver.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlRenderer.h"

namespace fry {
namespace {
using testing::TestContent;
using namespace std::chrono_literals;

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

class WindowInputTest : public ::testing::Test {
  protected:
    WindowInputTest()
        : renderer_(Options()), platform_("."), runtime_(Services()), input_(runtime_, renderer_) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input_.SetWindowHooks({[this] { ++toggles; }, [this](bool b) { background.push_back(b); }});
    }
    static SdlRenderer::Options Options() {
        SdlRenderer::Options o;
        o.offscreen = true;
        o.fontFile = TestContent::FontFile();
        return o;
    }
    RuntimeServices Services() {
        RuntimeServices s;
        s.renderer = &renderer_;
        s.platform = &platform_;
        s.audio = &audio_;
        return s;
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }
    void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        Push(e);
        e.type = SDL_KEYUP;
        e.key.type = SDL_KEYUP;
        Push(e);
    }
    void Frame() {
        input_.Pump();
        runtime_.Tick(1.0 / 60.0);
    }

    SdlRenderer renderer_;
    FakePlatform platform_;
    RecordingAudio audio_;
    Runtime runtime_;
    SdlInput input_;
    int toggles = 0;
    std::vector<bool> background;
};

TEST_F(WindowInputTest, F11AndAltEnterSwitchTheFullScreenAndNeverReachTheGame) {
    Key(SDLK_F11);
    Key(SDLK_RETURN, KMOD_LALT);
    Key(SDLK_KP_ENTER, KMOD_RALT);
    Key(SDLK_F11, KMOD_NONE, 1);  // a held key switches once
    Frame();
    EXPECT_EQ(toggles, 3);
    EXPECT_FALSE(runtime_.GetKey(KeyCode::Return));
    Key(SDLK_RETURN);
    Frame();
    EXPECT_EQ(toggles, 3);
}

TEST_F(WindowInputTest, FocusMinimisingAndTheBackgroundAreReportedWhenTheyTurn) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // still away: nothing new
    Frame();
    EXPECT_TRUE(input_.inBackground());
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    Frame();
    EXPECT_TRUE(input_.inBackground());
    Window(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(input_.inBackground());
    SDL_Event app{};
    app.type = SDL_APP_WILLENTERBACKGROUND;
    Push(app);
    app.type = SDL_APP_DIDENTERFOREGROUND;
    Push(app);
    Frame();
    EXPECT_EQ(background, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WindowInputTest, APointerHeldWhenTheWindowGoesAwayIsLetGo) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    Push(down);
    Frame();
    ASSERT_TRUE(runtime_.pointerHeld());
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(runtime_.pointerHeld());
}

// While held, the driver keeps reading the window but runs no frame, and the frame after
// counts one frame's time, not the time away.
TEST_F(WindowInputTest, AHeldDriverRunsNoFrameAndLosesNoTime) {
    int pumps = 0;
    bool held = true;
    RealtimeDriver driver(runtime_, [&] {
        ++pumps;
        if (pumps == 4) {
            held = false;
        }
        return input_.Pump();
    });
    driver.SetHeldWhile([&] { return held; });
    EXPECT_EQ(driver.Run(1), 1);
    EXPECT_EQ(pumps, 4);
    EXPECT_EQ(runtime_.frameCount(), 1u);
    EXPECT_LT(runtime_.time(), 0.1);
}

TEST(SdlAudio, MutingSilencesEverySourceAndKeepsTheirVolumes) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int music = audio.CreateSource();
    audio.Play(music, "click", true, 0.5f);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.muted());
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.SetMuted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.5f);
}

}  // namespace
}  // namespace fry
