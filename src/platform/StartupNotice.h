#pragma once

#include <string>

struct SDL_Window;

namespace fry {

// The end of a launch the desktop shows as busy (X11's startup notification): a launcher that
// starts the game from its menu entry names the launch in DESKTOP_STARTUP_ID and shows a busy
// pointer until the program says its window is up. SDL 2.26 says nothing on X11 (on Wayland it
// uses XDG_ACTIVATION_TOKEN itself), so the game does, once its window is shown.
class StartupNotice {
  public:
    // Takes the launch's name from the environment, so that programs started from the game do
    // not end the launch a second time.
    StartupNotice();

    const std::string& id() const { return id_; }
    // On X11, marks the window as the launch's (_NET_STARTUP_ID) and tells the desktop the
    // launch is over; elsewhere, or without a launch, nothing.
    void Complete(SDL_Window* window);
    // Ends the launch of a start that opens no window of the game (a second copy that
    // refuses), on the X display the environment names; without one, nothing.
    void CompleteWithoutWindow();

    // The message that ends the launch, as the protocol writes it: the name quoted when it
    // holds a space, a quote or a backslash (those two escaped).
    static std::string RemoveMessage(const std::string& id);

  private:
    std::string id_;
};

}  // namespace fry
