#pragma once

#include <SDL.h>

#include "platform/WindowSettings.h"

namespace fry {

// Follows a window's size and place while it is an ordinary window, so that the game can
// remember them even when it ends full screen or maximised (when SDL reports the screen's
// size instead). Not every video driver reports moves, so the window is also asked directly.
class WindowTracker {
  public:
    explicit WindowTracker(SDL_Window* window);
    WindowTracker(const WindowTracker&) = delete;
    WindowTracker& operator=(const WindowTracker&) = delete;
    ~WindowTracker();

    // The ordinary size and place (now, or the last ones while it is not an ordinary window),
    // and whether the window fills the screen now.
    WindowSettings Current();

  private:
    static int OnEvent(void* self, SDL_Event* event);
    void Capture();

    SDL_Window* window_;
    WindowSettings last_;
};

}  // namespace fry
