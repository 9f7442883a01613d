#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/WindowSettings.h"

namespace fry {

// Follows a window's size and place while it is an ordinary window, so that the game can
// remember them even when it ends full screen or maximised (when SDL reports the screen's
// size instead). Not every video driver reports moves, and the window manager tells the
// frame's borders some time after the window opens without an event, so the window is also
// asked directly, every frame (Poll: a few numbers SDL keeps).
class WindowTracker {
  public:
    // `opened`: the ordinary size and place the window was opened with, kept while it opens
    // maximised or full screen.
    WindowTracker(SDL_Window* window, const WindowSettings& opened);
    WindowTracker(const WindowTracker&) = delete;
    WindowTracker& operator=(const WindowTracker&) = delete;
    ~WindowTracker();

    // The ordinary size and frame's place (now, or the last ones while it is not an ordinary
    // window), and whether the window fills the screen or is maximised now.
    WindowSettings Current();
    // Takes the size and place of now when the window is an ordinary one.
    void Poll();

  private:
    static int OnEvent(void* self, SDL_Event* event);
    void Capture();

    // How long a size and place must have held to count as the window's own.
    static constexpr std::uint64_t kSettleMilliseconds = 500;

    SDL_Window* window_;
    WindowSettings last_;
    // The last one that held for kSettleMilliseconds, and when last_ came.
    WindowSettings settled_;
    std::uint64_t changedAt_ = 0;
};

}  // namespace fry
