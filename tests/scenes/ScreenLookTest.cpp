#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

using testing::ScreenTour;

// The pixels of the last drawn frame (540x960, top left first).
std::vector<std::uint32_t> Pixels(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// A screen rectangle of the 1080x1920 screen (origin bottom left) in the half-size picture.
struct Area {
    int x0, y0, x1, y1;
};
Area PictureArea(const Rect& screen) {
    return {static_cast<int>(screen.x / 2), static_cast<int>((1920.0f - screen.y - screen.height) / 2),
            static_cast<int>((screen.x + screen.width) / 2), static_cast<int>((1920.0f - screen.y) / 2)};
}

// The mean brightness (0..255) of an area.
double Brightness(const std::vector<std::uint32_t>& pixels, const Area& a) {
    double sum = 0.0;
    int n = 0;
    for (int y = a.y0; y < a.y1; ++y) {
        for (int x = a.x0; x < a.x1; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)];
            sum += 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const Area& area) {
    int n = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x);
            n += a[i] != b[i] ? 1 : 0;
        }
    }
    return n;
}

// A button held down shows it: its picture is drawn smaller and darker than at rest.
TEST(ScreenLookTest, AHeldButtonLooksPressed) {
    std::vector<std::vector<std::uint32_t>> frames;
    ScreenTour tour("ko", [&](ScreenTour& t, const std::string&) {
        frames.push_back(Pixels(t.renderer().sdlRenderer()));
    });
    tour.Open(ScreenTour::Record());
    const GameObject* button = tour.game().rt().Find("ManagementButton");
    ASSERT_NE(button, nullptr);
    const Rect rect = button->GetComponent<Graphic>()->ScreenRect();
    const Vec2 centre = rect.Center();
    tour.Look("idle");
    tour.game().h().PointerDown(centre);
    tour.game().h().Step();
    tour.Look("held");
    ASSERT_EQ(frames.size(), 2u);
    const Area area = PictureArea(rect);
    EXPECT_GT(Differing(frames[0], frames[1], area), (area.x1 - area.x0) * (area.y1 - area.y0) / 4);
    EXPECT_LT(Brightness(frames[1], area), Brightness(frames[0], area) - 10.0);
}

// At night the street, the shop and its counter take the sky's darkness: the same street
// is darker at 23:50 than at 18:10, and the shop's lights glow.
TEST(ScreenLookTest, TheNightStreetIsDarkerThanTheEveningStreet) {
    std::vector<std::vector<std::uint32_t>> frames;
    Rect bulb;
    for (const int time : {1810, 2350}) {
        // A tour for each: it plays one game.
        ScreenTour tour("en", [&](ScreenTour& t, const std::string&) {
            frames.push_back(Pixels(t.renderer().sdlRenderer()));
        });
        MainSave record = ScreenTour::Record();
        record.inGameTime = time;
        tour.Open(record);
        tour.game().h().StepSeconds(1.0);
        tour.Look(std::to_string(time));
        // The lamp under the cart's canopy, the first of its lights.
        const GameObject* lamp = tour.game().rt().FindIncludingInactive("Light0");
        ASSERT_NE(lamp, nullptr);
        bulb = lamp->GetComponent<Graphic>()->ScreenRect();
    }
    ASSERT_EQ(frames.size(), 2u);
    // The forecourt under the shop and the walking band, across the screen (picture pixels).
    const Area street{0, 560, 540, 700};
    EXPECT_LT(Brightness(frames[1], street), Brightness(frames[0], street) - 30.0);
    // The lamp keeps its light while the cart around it darkens.
    const Rect core{bulb.x + bulb.width * 0.4f, bulb.y + bulb.height * 0.4f, bulb.width * 0.2f,
                    bulb.height * 0.2f};
    const Area lamp = PictureArea(core);
    const Area cart{160, 380, 380, 560};
    EXPECT_GT(Brightness(frames[1], lamp), 0.9 * Brightness(frames[0], lamp));
    EXPECT_GT(Brightness(frames[1], lamp), Brightness(frames[1], cart) + 50.0);
}

}  // namespace
}  // namespace fry
