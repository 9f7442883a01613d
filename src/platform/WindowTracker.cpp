/*
 * Keeps the last ordinary size and place in last_, refreshed at construction, by an SDL event
 * watch and on each call to Current. Capture leaves last_ alone in other window states, so the
 * older values survive there.
 */
#include "platform/WindowTracker.h"

namespace fry {

WindowTracker::WindowTracker(SDL_Window* window) : window_(window) {
    Capture();
    // SDL keeps this pointer until the destructor removes the same pair, so the object must stay
    // at one address.
    SDL_AddEventWatch(&WindowTracker::OnEvent, this);
}

WindowTracker::~WindowTracker() {
    SDL_DelEventWatch(&WindowTracker::OnEvent, this);
}

WindowSettings WindowTracker::Current() {
    Capture();
    WindowSettings now = last_;
    now.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return now;
}

int WindowTracker::OnEvent(void* self, SDL_Event* event) {
    auto* tracker = static_cast<WindowTracker*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(tracker->window_) &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event->window.event == SDL_WINDOWEVENT_MOVED || event->window.event == SDL_WINDOWEVENT_RESTORED)) {
        tracker->Capture();
    }
    // SDL ignores what an event watch returns.
    return 1;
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
    if (w > 0 && h > 0) {
        last_.width = w;
        last_.height = h;
    }
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    last_.x = x;
    last_.y = y;
}

}  // namespace fry
