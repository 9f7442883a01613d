#pragma once

#include <optional>

namespace fry {

// How the game's window was left: its size and place when it was last an ordinary window
// (neither full screen nor maximised), and whether it filled the screen.
struct WindowSettings {
    // Screen points; 0 when not known.
    int width = 0;
    int height = 0;
    // The top left corner on the desktop, when the system told it.
    std::optional<int> x;
    std::optional<int> y;
    bool fullscreen = false;

    bool hasSize() const { return width > 0 && height > 0; }
    bool operator==(const WindowSettings&) const = default;
};

}  // namespace fry
