/*
 * Drives a real SDL window through moves, resizes and full screen, and compares what WindowTracker
 * reports after each step with the expected settings. Each expectation is built from an earlier
 * one, so a field the step should not touch is checked too.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TestContent.h"
#include "platform/SdlRenderer.h"
#include "platform/WindowTracker.h"

namespace fry {

// Found by GoogleTest through the argument's namespace, so it must stay in fry, outside the
// unnamed namespace. A missing x or y prints as a question mark.
void PrintTo(const WindowSettings& w, std::ostream* out) {
    *out << w.width << "x" << w.height << " at " << (w.x ? std::to_string(*w.x) : "?") << ","
         << (w.y ? std::to_string(*w.y) : "?") << (w.fullscreen ? " full screen" : "");
}

namespace {

// The offscreen video driver stands in for a display; its windows move and resize at once.
TEST(WindowTracker, KeepsTheOrdinarySizeAndPlaceThroughFullScreen) {
    SdlRenderer::Options o;
    o.software = true;
    o.fontFile = testing::TestContent::FontFile();
    o.width = 300;
    o.height = 500;
    o.x = 20;
    o.y = 30;
    SdlRenderer renderer(o);
    SDL_Window* window = renderer.window();
    WindowTracker tracker(window, {});
    WindowSettings start;
    start.width = 300;
    start.height = 500;
    start.x = 20;
    start.y = 30;
    EXPECT_EQ(tracker.Current(), start);

    SDL_SetWindowSize(window, 360, 640);
    SDL_SetWindowPosition(window, 50, 60);
    // Lets SDL handle pending window events before the tracker is asked.
    SDL_PumpEvents();
    WindowSettings moved = start;
    moved.width = 360;
    moved.height = 640;
    moved.x = 50;
    moved.y = 60;
    EXPECT_EQ(tracker.Current(), moved);

    ASSERT_EQ(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
    SDL_PumpEvents();
    // Only the flag differs: the size stays 360x640, not the display's.
    WindowSettings full = moved;
    full.fullscreen = true;
    EXPECT_EQ(tracker.Current(), full);

    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, 400, 700);
    SDL_PumpEvents();
    // The place is still 50,60, since only the size changed after full screen ended.
    WindowSettings back = moved;
    back.width = 400;
    back.height = 700;
    EXPECT_EQ(tracker.Current(), back);
}

}  // namespace
}  // namespace fry
