#pragma once

#include <SDL.h>

#include <vector>

namespace fry {

// Where a remembered window opens again: wholly on one display. The frame (the window with
// the borders the window manager puts around it) goes on the display that shows most of it,
// or the nearest one when none shows any; a frame larger than that display's usable area
// takes the size a first window has there (DisplayFit, in the frame's shape) and is centred;
// one that hangs over an edge is pulled back inside. Rectangles are screen points, x and y
// the top-left corner.
class WindowPlace {
  public:
    static SDL_Rect Fit(const SDL_Rect& frame, const std::vector<SDL_Rect>& usableAreas);
    // The usable areas of the displays SDL knows now.
    static std::vector<SDL_Rect> UsableAreas();
};

}  // namespace fry
