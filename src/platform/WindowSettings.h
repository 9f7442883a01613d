#pragma once

#include <optional>

namespace fry {

// How the game's window was left: its size and place when it was last an ordinary window
// (neither full screen nor maximised), and whether it filled the screen or was maximised.
struct WindowSettings {
    // The inside of the window, screen points; 0 when not known.
    int width = 0;
    int height = 0;
    // The top left corner of the window's frame (its borders and title bar included) on the
    // desktop, when the system told it: the place a window is asked to open at.
    std::optional<int> x;
    std::optional<int> y;
    // The frame's borders around the inside (0 where the system does not tell them).
    int borderTop = 0;
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    bool fullscreen = false;
    bool maximized = false;

    bool hasSize() const { return width > 0 && height > 0; }
    bool operator==(const WindowSettings&) const = default;
};

}  // namespace fry
