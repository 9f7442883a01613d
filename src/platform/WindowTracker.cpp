#include "platform/WindowTracker.h"

#include <algorithm>

namespace fry {

WindowTracker::WindowTracker(SDL_Window* window, const WindowSettings& opened)
    : window_(window), last_(opened), settled_(opened) {
    last_.fullscreen = false;
    last_.maximized = false;
    settled_ = last_;
    Capture();
    SDL_AddEventWatch(&WindowTracker::OnEvent, this);
}

WindowTracker::~WindowTracker() {
    SDL_DelEventWatch(&WindowTracker::OnEvent, this);
}

WindowSettings WindowTracker::Current() {
    Capture();
    WindowSettings now = last_;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    now.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    now.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    return now;
}

int WindowTracker::OnEvent(void* self, SDL_Event* event) {
    auto* tracker = static_cast<WindowTracker*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(tracker->window_)) {
        return 1;
    }
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_RESTORED:
            tracker->Capture();
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The window manager takes the borders off and moves the window a moment before
            // SDL knows it is maximised: what changed just then was the way there.
            if (SDL_GetTicks64() - tracker->changedAt_ < kSettleMilliseconds) {
                tracker->last_ = tracker->settled_;
            }
            break;
        default:
            break;
    }
    return 1;
}

void WindowTracker::Poll() {
    Capture();
}

void WindowTracker::Capture() {
    // SDL_WINDOW_FULLSCREEN is part of SDL_WINDOW_FULLSCREEN_DESKTOP: both kinds are skipped.
    if ((SDL_GetWindowFlags(window_) &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Just out of the full screen the window still has the display's size for a moment,
    // before the window manager gives it its own back: that is no ordinary window.
    if (SDL_Rect display;
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0 &&
        w >= display.w && h >= display.h) {
        return;
    }
    WindowSettings now = last_;
    if (w > 0 && h > 0) {
        now.width = w;
        now.height = h;
    }
    // SDL gives the inside's corner, the window manager puts the frame where it is asked:
    // the frame's corner is what brings the window back to the same place.
    if (int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        now.borderTop = top;
        now.borderLeft = left;
        now.borderBottom = bottom;
        now.borderRight = right;
    }
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    now.x = x - now.borderLeft;
    now.y = y - now.borderTop;
    if (now == last_) {
        return;
    }
    const std::uint64_t time = SDL_GetTicks64();
    if (time - changedAt_ >= kSettleMilliseconds) {
        settled_ = last_;
    }
    last_ = now;
    changedAt_ = time;
}

}  // namespace fry
