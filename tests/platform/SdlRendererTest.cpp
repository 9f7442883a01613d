#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "FrameCapture.h"
#include "TestContent.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FakePlatform.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"

namespace fry {
namespace {
using testing::FrameCapture;
using testing::TestContent;

SdlRenderer::Options Offscreen(int w = 540, int h = 960) {
    SdlRenderer::Options o;
    o.width = w;
    o.height = h;
    o.offscreen = true;
    o.fontFile = TestContent::FontFile();
    return o;
}

// Draws one frame of a 1080x1920 logical screen straight through the renderer.
template <class Draw>
FrameCapture DrawFrame(SdlRenderer& r, Draw draw) {
    r.BeginFrame(1080, 1920);
    draw();
    r.EndFrame();
    return FrameCapture(r.sdlRenderer());
}

GameObject* UiObject(Runtime& rt, GameObject* parent, const char* name, Vec2 at, Vec2 size) {
    GameObject* o = rt.CreateObject(name, parent);
    o->localPosition = Vec3(at.x, at.y, 0.0f);
    o->size = size;
    return o;
}

Text* AddText(Runtime& rt, GameObject* canvas, const char* name, const char* words, Vec2 at) {
    GameObject* o = UiObject(rt, canvas, name, at, {900.0f, 120.0f});
    auto* t = o->AddComponent<Text>();
    t->text = words;
    t->fontSize = 64;
    t->color = Color::White();
    return t;
}

TEST(SdlRenderer, EngineSceneRendersOffscreenAndIsKeptAsPng) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    SdlTextMeasurer measurer(renderer.fonts());
    FakePlatform platform(".");
    RecordingAudio audio;
    RuntimeServices services;
    services.renderer = &renderer;
    services.textMeasurer = &measurer;
    services.platform = &platform;
    services.audio = &audio;
    Runtime rt(services);
    Log::ResetCounters();
    rt.RegisterScene("Picture", [](Runtime& r) {
        GameObject* cam = r.CreateObject("Main Camera");
        cam->localPosition = Vec3(0.0f, 0.0f, -10.0f);
        cam->AddComponent<Camera>();
        GameObject* chicken = r.CreateObject("Chicken");
        chicken->localPosition = Vec3(0.0f, -3.0f, 0.0f);
        chicken->AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite("Chicken");

        GameObject* canvas = r.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // A see-through backdrop, so the world sprite shows under the interface.
        auto* back = UiObject(r, canvas, "Backdrop", {0.0f, 0.0f}, {1080.0f, 1920.0f})->AddComponent<Image>();
        back->color = Color(0.1f, 0.15f, 0.3f, 0.5f);
        UiObject(r, canvas, "Panel", {0.0f, 500.0f}, {400.0f, 200.0f})->AddComponent<Image>()->sprite =
            Resources::LoadSprite("Panel");
        auto* coin = UiObject(r, canvas, "Coin", {-300.0f, 0.0f}, {160.0f, 160.0f})->AddComponent<Image>();
        coin->sprite = Resources::LoadSprite("Coin");
        coin->color = Color(0.0f, 1.0f, 0.0f);
        auto* missing =
            UiObject(r, canvas, "Missing", {300.0f, 0.0f}, {160.0f, 160.0f})->AddComponent<Image>();
        missing->sprite = Resources::LoadSprite("NoSuchPicture");
        missing->color = Color(1.0f, 0.0f, 1.0f);
        AddText(r, canvas, "English", "Fried Chicken Shop", {0.0f, 250.0f});
        AddText(r, canvas, "Korean", "치킨 가게 오픈!", {0.0f, -250.0f});
    });
    rt.LoadSceneImmediately("Picture");
    rt.Tick(1.0 / 60.0);

    const std::string png = TestContent::OutputDir() + "/engine-scene.png";
    std::filesystem::remove(png);
    ASSERT_TRUE(renderer.SaveFrame(png));
    SDL_Surface* saved = IMG_Load(png.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    const FrameCapture f(saved);
    SDL_FreeSurface(saved);
    ASSERT_EQ(f.width(), 540);
    ASSERT_EQ(f.height(), 960);

    // Window pixel = logical / 2, y from the top.
    const auto backdrop = f.At(20, 20);
    EXPECT_NEAR(backdrop.b, 38, 2);  // half of 0.3 blue over black
    const auto panel = f.At(270, (1920 - 1460) / 2);
    EXPECT_GT(panel.r, 180);
    EXPECT_LT(panel.g, 80);
    const auto coin = f.At((540 - 300) / 2, 480);  // tinted green: the yellow's red is gone
    EXPECT_LT(coin.r, 40);
    EXPECT_GT(coin.g, 150);
    const auto missing = f.At((540 + 300) / 2, 480);  // a plain box in its colour
    EXPECT_EQ(missing.r, 255);
    EXPECT_EQ(missing.g, 0);
    EXPECT_EQ(missing.b, 255);
    const auto chicken = f.At(270 + 60, (1920 - (960 - 3 * 192)) / 2);  // the world sprite under the backdrop
    EXPECT_GT(chicken.r, chicken.g);
    EXPECT_GT(chicken.g, chicken.b);
    EXPECT_GT(chicken.r, 80);

    // Both texts left glyph pixels (white) in their boxes, and only there.
    auto textIn = [&](float centreY) {
        int lit = 0;
        const int y0 = static_cast<int>((1920.0f - centreY - 60.0f) / 2.0f);
        for (int y = y0; y < y0 + 60; ++y) {
            for (int x = 45; x < 495; ++x) {
                const auto c = f.At(x, y);
                lit += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        }
        return lit;
    };
    EXPECT_GT(textIn(960.0f + 250.0f), 200);
    EXPECT_GT(textIn(960.0f - 250.0f), 200);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(SdlRenderer, KoreanGlyphsComeFromTheBundledFont) {
    SdlRenderer renderer(Offscreen());
    ASSERT_FALSE(renderer.fonts().Faces(32).empty());
    TTF_Font* font = renderer.fonts().Faces(32).front();
    for (char32_t cp : {U'치', U'킨', U'가', U'게', U'A', U'z', U'0'}) {
        EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)), 0) << static_cast<unsigned>(cp);
    }
}

TEST(SdlRenderer, LetterboxBarsStayBlackAndTheScreenFillsTheRest) {
    // A window wider than the 9:16 screen: bars left and right.
    SdlRenderer renderer(Offscreen(600, 960));
    const auto f = DrawFrame(renderer, [&] {
        renderer.DrawSprite(Sprite(), Rect{-500.0f, -500.0f, 3000.0f, 3000.0f}, Color::White(), false);
    });
    EXPECT_EQ(f.At(10, 480).r, 0);
    EXPECT_EQ(f.At(589, 480).r, 0);
    EXPECT_EQ(f.At(31, 480).r, 255);
    EXPECT_EQ(f.At(568, 480).r, 255);
    const Letterbox box = renderer.OutputLetterbox(1080, 1920);
    EXPECT_FLOAT_EQ(box.viewport().x, 30.0f);
    EXPECT_FLOAT_EQ(box.viewport().width, 540.0f);
}

// A list's window keeps what is drawn inside it, pictures and texts alike; lifting the clip
// gives the whole screen back, and a clip that leaves nothing draws nothing (SDL would read
// an empty clip rectangle as no clip at all).
TEST(SdlRenderer, ClipsKeepDrawingsInsideTheirWindow) {
    SdlRenderer renderer(Offscreen());
    const Rect whole{0.0f, 0.0f, 1080.0f, 1920.0f};
    const auto clipped = DrawFrame(renderer, [&] {
        renderer.SetClip(Rect{100.0f, 200.0f, 300.0f, 400.0f});
        renderer.DrawSprite(Sprite(), whole, Color::White(), false);
        renderer.DrawText("WWWWWWWWWWWWWWWWWWWWWWWW", 120, Color::White(), whole, TextAnchor::MiddleCenter,
                          false);
    });
    EXPECT_EQ(clipped.BrightBounds(), (Rect{50.0f, 660.0f, 150.0f, 200.0f}));

    const auto text = DrawFrame(renderer, [&] {
        renderer.SetClip(Rect{0.0f, 900.0f, 540.0f, 120.0f});
        renderer.DrawText("WWWWWWWWWWWWWWWWWWWWWWWW", 120, Color::White(), whole, TextAnchor::MiddleCenter,
                          false);
    });
    const Rect t = text.BrightBounds();
    EXPECT_GE(t.x, 0.0f);
    EXPECT_LE(t.x + t.width, 269.0f);
    EXPECT_GE(t.y, 450.0f);
    EXPECT_LE(t.y + t.height, 509.0f);

    const auto lifted = DrawFrame(renderer, [&] {
        renderer.SetClip(Rect{100.0f, 200.0f, 300.0f, 400.0f});
        renderer.SetClip(std::nullopt);
        renderer.DrawSprite(Sprite(), whole, Color::White(), false);
    });
    EXPECT_EQ(lifted.BrightBounds(), (Rect{0.0f, 0.0f, 540.0f, 960.0f}));

    const auto nothing = DrawFrame(renderer, [&] {
        renderer.SetClip(Rect{100.0f, 200.0f, 0.4f, 400.0f});
        renderer.DrawSprite(Sprite(), whole, Color::White(), false);
        renderer.DrawText("W", 120, Color::White(), whole, TextAnchor::MiddleCenter, false);
    });
    EXPECT_EQ(nothing.LitPixels(), 0);
}

TEST(SdlRenderer, TextSitsInItsBoxByAnchor) {
    SdlRenderer renderer(Offscreen());
    // The box: x 140..940, y 760..1160 logical = 70..470, 380..580 in the picture.
    const Rect box{140.0f, 760.0f, 800.0f, 400.0f};
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        const auto f =
            DrawFrame(renderer, [&] { renderer.DrawText("Hag", 100, Color::White(), box, c.anchor, false); });
        const Rect ink = f.BrightBounds();
        ASSERT_GT(ink.width, 0.0f) << static_cast<int>(c.anchor);
        const float cx = ink.x + ink.width * 0.5f;
        const float cy = ink.y + ink.height * 0.5f;
        const float wantX[] = {70.0f + ink.width * 0.5f, 270.0f, 470.0f - ink.width * 0.5f};
        const float wantY[] = {380.0f + ink.height * 0.5f, 480.0f, 580.0f - ink.height * 0.5f};
        // The glyphs' ink sits inside the line's box by a few pixels of side bearing and
        // leading.
        EXPECT_NEAR(cx, wantX[c.column], 6.0f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(cy, wantY[c.row], 14.0f) << static_cast<int>(c.anchor);
        EXPECT_GE(ink.x, 68.0f);
        EXPECT_LE(ink.x + ink.width, 472.0f);
    }
}

TEST(SdlRenderer, WrappedTextStaysInsideItsBoxWidth) {
    SdlRenderer renderer(Offscreen());
    const char* words = "Customers line up when the oil is fresh and the chicken is crisp";
    const Rect narrow{340.0f, 560.0f, 400.0f, 800.0f};  // 170..370 in the picture
    const auto wrapped = DrawFrame(
        renderer, [&] { renderer.DrawText(words, 40, Color::White(), narrow, TextAnchor::UpperLeft, true); });
    const Rect ink = wrapped.BrightBounds();
    EXPECT_GE(ink.x, 169.0f);
    EXPECT_LE(ink.x + ink.width, 371.0f);
    EXPECT_GT(ink.height, 60.0f);  // several lines of 20 px type

    const auto oneLine = DrawFrame(renderer, [&] {
        renderer.DrawText(words, 40, Color::White(), narrow, TextAnchor::UpperLeft, false);
    });
    const Rect long_ = oneLine.BrightBounds();
    EXPECT_GT(long_.x + long_.width, 371.0f);
    EXPECT_LT(long_.height, 30.0f);

    // Korean wraps at its spaces too.
    const auto korean = DrawFrame(renderer, [&] {
        renderer.DrawText("기름이 깨끗하면 손님이 줄을 서고 치킨이 바삭해요", 40, Color::White(), narrow,
                          TextAnchor::UpperLeft, true);
    });
    const Rect k = korean.BrightBounds();
    EXPECT_LE(k.x + k.width, 371.0f);
    EXPECT_GT(k.height, 60.0f);
}

TEST(SdlRenderer, SpritesAreTintedFlippedAndCached) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    const Sprite chicken = Resources::LoadSprite("Chicken");
    const Rect r{140.0f, 660.0f, 800.0f, 600.0f};  // 70..470 x 330..630 in the picture
    // The light patch of the picture sits left of its centre; flipped, right of it.
    auto lightPatchX = [&](bool flip) {
        const auto f = DrawFrame(renderer, [&] { renderer.DrawSprite(chicken, r, Color::White(), flip); });
        const Rect light = f.Bounds([](FrameCapture::Rgba c) { return c.r > 0xc8; });  // d89040, not b86a20
        EXPECT_GT(light.width, 100.0f);
        return light.x + light.width * 0.5f;
    };
    EXPECT_LT(lightPatchX(false), 260.0f);
    EXPECT_GT(lightPatchX(true), 280.0f);

    const auto tinted =
        DrawFrame(renderer, [&] { renderer.DrawSprite(chicken, r, Color(1.0f, 1.0f, 1.0f, 0.5f), false); });
    EXPECT_NEAR(tinted.At(270, 560).r, 0xb8 / 2, 3);  // half the outer brown over black
}

// A small picture in a steady tint is drawn from a tinted copy made once: the same pixels
// as tinting it while drawing, frame after frame.
TEST(SdlRenderer, SteadyTintsAreDrawnFromATintedCopy) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    const Sprite chicken = Resources::LoadSprite("Chicken");
    const Rect r{140.0f, 660.0f, 400.0f, 300.0f};  // 200x150 output pixels
    const Color tint(0.5f, 1.0f, 0.25f, 1.0f);
    for (int frame = 0; frame < 3; ++frame) {
        const auto f = DrawFrame(renderer, [&] { renderer.DrawSprite(chicken, r, tint, false); });
        // The outer brown b86a20, tinted.
        EXPECT_NEAR(f.At(240, 560).r, 0xb8 / 2, 3) << frame;
        EXPECT_NEAR(f.At(240, 560).g, 0x6a, 3) << frame;
        EXPECT_NEAR(f.At(240, 560).b, 0x20 / 4, 3) << frame;
    }
}

// The clear before a frame is left out only when the frame's first picture covers the whole
// output by itself: whatever the last frame drew elsewhere is gone.
TEST(SdlRenderer, EachFrameStartsBlackUnlessItsFirstPictureCoversIt) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    const Sprite coin = Resources::LoadSprite("Coin");
    DrawFrame(renderer, [&] {
        renderer.DrawSprite(Sprite(), Rect{0.0f, 0.0f, 1080.0f, 1920.0f}, Color::White(), false);
    });
    const auto f = DrawFrame(renderer, [&] {
        renderer.DrawSprite(coin, Rect{0.0f, 0.0f, 100.0f, 100.0f}, Color::White(), false);
    });
    EXPECT_EQ(f.At(270, 480).r, 0);
    EXPECT_EQ(f.At(539, 0).g, 0);
    const auto text = DrawFrame(renderer, [&] {
        renderer.DrawText("A", 60, Color::White(), Rect{0.0f, 0.0f, 200.0f, 100.0f}, TextAnchor::MiddleCenter,
                          false);
    });
    EXPECT_EQ(text.At(270, 480).r, 0);
    // A translucent box over the whole screen does not stand for the clear either.
    DrawFrame(renderer, [&] {
        renderer.DrawSprite(Sprite(), Rect{0.0f, 0.0f, 1080.0f, 1920.0f}, Color::White(), false);
    });
    const auto faded = DrawFrame(renderer, [&] {
        renderer.DrawSprite(Sprite(), Rect{0.0f, 0.0f, 1080.0f, 1920.0f}, Color(1.0f, 1.0f, 1.0f, 0.5f),
                            false);
    });
    EXPECT_NEAR(faded.At(270, 480).r, 128, 2);
}

TEST(SdlRenderer, SteadyPicturesGetExactRastersAndAnimationsReuseAFew) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    const Sprite chicken = Resources::LoadSprite("Chicken");
    const auto& cache = renderer.spriteTextures();
    auto draw = [&](float width) {
        DrawFrame(renderer, [&] {
            renderer.DrawSprite(chicken, Rect{540.0f - width * 0.5f, 600.0f, width, width * 0.75f},
                                Color::White(), false);
        });
    };
    // A scale-in animation over half a second: a handful of rasters, not one a frame.
    for (int i = 0; i <= 30; ++i) {
        draw(400.0f + 20.0f * static_cast<float>(i));
    }
    EXPECT_LE(cache.rasterisations(), 6u);
    // Settled at its size, it gets one raster of exactly that size, and no more after.
    const std::uint64_t animated = cache.rasterisations();
    for (int i = 0; i < 10; ++i) {
        draw(1000.0f);
    }
    EXPECT_EQ(cache.rasterisations(), animated + 1);
    // Pictures no longer drawn are let go.
    for (std::uint64_t i = 0; i <= SpriteTextureCache::kKeepFrames + 30; ++i) {
        DrawFrame(renderer, [] {});
    }
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST(SdlRenderer, PngPicturesDrawAtAnySize) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    const auto f = DrawFrame(renderer, [&] {
        renderer.DrawSprite(Resources::LoadSprite("Tile"), Rect{440.0f, 860.0f, 200.0f, 200.0f},
                            Color::White(), false);
    });
    const auto c = f.At(270, 480);
    EXPECT_EQ(c.r, 0x20);
    EXPECT_EQ(c.g, 0x40);
    EXPECT_EQ(c.b, 0xe0);
}

TEST(SdlRenderer, UnreadablePicturesDrawAsBoxesAndAreReportedOnce) {
    TestContent content;
    SdlRenderer renderer(Offscreen());
    Log::ResetCounters();
    // Not an SVG at all, a PNG cut short, an SVG that does not say how large it is.
    const Sprite broken[] = {Resources::LoadSprite("Broken"), Resources::LoadSprite("BrokenPng"),
                             Resources::LoadSprite("NoSize")};
    for (int frame = 0; frame < 5; ++frame) {
        const auto f = DrawFrame(renderer, [&] {
            for (int i = 0; i < 3; ++i) {
                renderer.DrawSprite(broken[i], Rect{360.0f * static_cast<float>(i), 0.0f, 360.0f, 960.0f},
                                    Color(0.0f, 0.0f, 1.0f), false);
            }
        });
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.At(90 + 180 * i, 800).b, 255) << i;
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 3);
}

TEST(SdlRenderer, NonsenseDrawingInputIsIgnored) {
    SdlRenderer renderer(Offscreen());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto f = DrawFrame(renderer, [&] {
        renderer.DrawSprite(Sprite(), Rect{nan, 0, 100, 100}, Color::White(), false);
        renderer.DrawSprite(Sprite(), Rect{0, 0, inf, 100}, Color::White(), false);
        renderer.DrawSprite(Sprite(), Rect{0, 0, -100, 100}, Color::White(), false);
        renderer.DrawSprite(Sprite(), Rect{0, 0, 100, 100}, Color(nan, nan, nan, nan), false);
        renderer.DrawText("", 40, Color::White(), Rect{0, 0, 500, 500}, TextAnchor::MiddleCenter, true);
        renderer.DrawText("big", 1 << 30, Color::White(), Rect{0, 0, 500, 500}, TextAnchor::MiddleCenter,
                          true);
        renderer.DrawText("neg", -5, Color::White(), Rect{0, 0, 500, 500}, TextAnchor::MiddleCenter, true);
        renderer.DrawText("\xff\xfe bad \xc3", 40, Color::White(), Rect{0, 0, 500, 500},
                          TextAnchor::MiddleCenter, true);
        renderer.DrawText(std::string_view("a\0b", 3), 40, Color::White(), Rect{0, 0, 500, 500},
                          TextAnchor::MiddleCenter, false);
        renderer.DrawText("\n\n", 40, Color::White(), Rect{0, 0, 500, 500}, TextAnchor::MiddleCenter, false);
    });
    // Only the valid texts drew anything.
    EXPECT_GT(f.LitPixels(), 0);
    EXPECT_EQ(f.BrightBounds().y + f.BrightBounds().height <= 960.0f, true);
}

TEST(SdlRenderer, WindowModeOpensAResizableLetterboxedWindow) {
    SdlRenderer::Options o;
    o.software = true;
    o.fontFile = TestContent::FontFile();
    // Small enough for the offscreen driver's display, which would fit a larger one to it.
    o.width = 270;
    o.height = 480;
    SdlRenderer renderer(o);
    ASSERT_NE(renderer.window(), nullptr);
    EXPECT_FALSE(renderer.offscreen());
    EXPECT_EQ(renderer.rendererName(), "software");
    EXPECT_TRUE(renderer.hasIcon());
    renderer.BeginFrame(1080, 1920);
    renderer.DrawText("FryShop", 80, Color::White(), Rect{0, 0, 1080, 1920}, TextAnchor::MiddleCenter, false);
    renderer.EndFrame();
    EXPECT_FLOAT_EQ(renderer.WindowLetterbox(1080, 1920).scale(), 0.25f);

    SDL_SetWindowSize(renderer.window(), 1080, 960);
    const Letterbox wide = renderer.WindowLetterbox(1080, 1920);
    EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
    EXPECT_FLOAT_EQ(wide.viewport().x, 270.0f);
    // A window frame cannot be saved: it belongs to the display.
    Log::ResetCounters();
    EXPECT_FALSE(renderer.SaveFrame(TestContent::OutputDir() + "/window.png"));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

// On a machine without a display SDL falls back to its offscreen driver on its own; the
// window must then refuse to open instead of running unseen. Here the fallback is made by
// the driver hint, which a user does not set, while the variable a user sets is absent.
TEST(SdlRenderer, AWindowWithoutADisplayIsRefusedClearly) {
    const char* set = std::getenv("SDL_VIDEODRIVER");
    const std::string asked = set != nullptr ? set : "";
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SdlRenderer::Options o;
    o.software = true;
    o.fontFile = TestContent::FontFile();
    try {
        SdlRenderer renderer(o);
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!asked.empty()) {
        setenv("SDL_VIDEODRIVER", asked.c_str(), 1);
    }
}

TEST(SdlRenderer, SavingToAnUnwritablePlaceFailsClearly) {
    SdlRenderer renderer(Offscreen(54, 96));
    DrawFrame(renderer, [] {});
    Log::ResetCounters();
    EXPECT_FALSE(renderer.SaveFrame("/nonexistent-folder/frame.png"));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(SdlRenderer, BadSizesAreRefused) {
    for (auto [w, h] : {std::pair{0, 960}, std::pair{540, -1}, std::pair{20000, 960}}) {
        EXPECT_THROW(SdlRenderer(Offscreen(w, h)), std::invalid_argument);
    }
}

TEST(SdlTextMeasurer, MeasuresWithTheDrawnFont) {
    FontCache fonts(TestContent::FontFile());
    SdlTextMeasurer m(fonts);
    const Vec2 shop = m.Measure("Fried Chicken", 40);
    EXPECT_GT(shop.x, 150.0f);
    EXPECT_LT(shop.x, 400.0f);
    EXPECT_NEAR(shop.y, 40.0f * 1.15f, 12.0f);
    // Twice the size, about twice as wide.
    EXPECT_NEAR(m.Measure("Fried Chicken", 80).x / shop.x, 2.0f, 0.15f);
    // Hangul syllables are about as wide as the size; narrower Latin letters less.
    const Vec2 korean = m.Measure("치킨", 40);
    EXPECT_NEAR(korean.x, 80.0f, 16.0f);
    EXPECT_LT(m.Measure("ab", 40).x, korean.x);
    // Lines: the widest by the lines' height.
    const Vec2 two = m.Measure("Fried Chicken\nab", 40);
    EXPECT_FLOAT_EQ(two.x, shop.x);
    EXPECT_GT(two.y, shop.y * 1.8f);
    EXPECT_EQ(m.Measure("", 40).x, 0.0f);
    EXPECT_EQ(m.Measure("abc", 0).x, 0.0f);
    EXPECT_GT(m.Measure("\xff\xfe", 40).x, 0.0f);  // replacement glyphs, no crash
}

TEST(SdlTextMeasurer, WithoutAFontFallsBackToTheApproximateMeasure) {
    Log::ResetCounters();
    FontCache fonts("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.loaded());
    EXPECT_EQ(Log::ErrorCount(), 1);
    SdlTextMeasurer m(fonts);
    ApproxTextMeasurer approx;
    EXPECT_EQ(m.Measure("치킨 shop", 40), approx.Measure("치킨 shop", 40));
}

// Letters Nanum Gothic lacks (Å, Ö, Vietnamese, most Cyrillic) come from the fallback font, in
// measuring and in drawing; a text Nanum Gothic covers whole is measured as it always was.
TEST(SdlTextMeasurer, LettersTheFontLacksComeFromTheFallback) {
    FontCache fonts(TestContent::FontFile());
    FontCache alone(TestContent::FontFile(), "");
    ASSERT_EQ(fonts.Faces(40).size(), 2u);
    ASSERT_EQ(alone.Faces(40).size(), 1u);
    SdlTextMeasurer m(fonts);
    const auto width = [](TTF_Font* font, const char* text) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, text, &w, &h);
        return static_cast<float>(w);
    };
    TTF_Font* nanum = fonts.Faces(40)[0];
    TTF_Font* noto = fonts.Faces(40)[1];
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {"Fried 치킨", width(nanum, "Fried 치킨")},  // all Nanum Gothic's: as ever
        {"Åsa", width(noto, "Å") + width(nanum, "sa")},
        {"Tiếng Việt", width(nanum, "Ti") + width(noto, "ế") + width(nanum, "ng Vi") + width(noto, "ệ") +
                           width(nanum, "t")},
        {"Ǆ", width(noto, "Ǆ")},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(m.Measure(c.text, 40).x, c.expected) << c.text;
    }
    EXPECT_FLOAT_EQ(m.Measure("Fried 치킨", 40).y, SdlTextMeasurer(alone).Measure("Fried 치킨", 40).y);

    // Drawn, the ring of the Å stands above the A: a real letter, not the font's blank box.
    SdlRenderer renderer(Offscreen());
    const Rect box{0.0f, 0.0f, 1080.0f, 1920.0f};
    const auto plain = DrawFrame(
        renderer, [&] { renderer.DrawText("A", 200, Color::White(), box, TextAnchor::MiddleCenter, false); });
    const auto ringed = DrawFrame(
        renderer, [&] { renderer.DrawText("Å", 200, Color::White(), box, TextAnchor::MiddleCenter, false); });
    EXPECT_GT(ringed.BrightBounds().height, plain.BrightBounds().height * 1.15f);
    EXPECT_NEAR(ringed.BrightBounds().width, plain.BrightBounds().width, plain.BrightBounds().width * 0.25f);
}

}  // namespace
}  // namespace fry
