#pragma once

#include <SDL.h>

#include <functional>

#include "engine/InputEvent.h"
#include "platform/ImeForwardedKeys.h"
#include "platform/SdlSubsystem.h"

namespace fry {

class Runtime;
class SdlRenderer;

// Turns SDL's events into the game's input events, pushed into the runtime:
// - the mouse's left button and the first finger on a touch screen are the pointer (the
//   mouse events SDL makes up from touches are dropped, so a touch counts once), mapped
//   from the window through the letterbox to logical screen pixels, origin bottom left;
// - Escape and Android's back key are Escape; Backspace, Return, Delete, the arrows, Home,
//   End, Shift and Space are passed on (held keys repeat only for Backspace, Delete and the
//   arrows); Ctrl+A, Ctrl+C and Ctrl+V select, copy and paste in a text field;
// - a mouse button or a finger says which the player points with (Localization::SetMouse);
// - typed text and the IME's composition go to the focused text field; SDL's text input
//   runs exactly while the game has a field that wants text; the keys the input method hands
//   back, which SDL drops, are put back (ImeForwardedKeys);
// - closing the window asks the platform to quit;
// - F11 and Alt+Enter ask for the full screen to be switched; losing the focus, being
//   minimised or sent to the background (and coming back) are reported, and a pointer
//   held at that moment is let go, as the game will not see its release.
class SdlInput {
  public:
    struct WindowHooks {
        std::function<void()> toggleFullscreen;
        // True when the game goes out of the player's sight or reach, false when it is back.
        std::function<void(bool background)> background;
    };

    SdlInput(Runtime& runtime, const SdlRenderer& renderer);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // Delivers every waiting event. False once the game should end (a window close, or the
    // platform was asked to quit), so it serves as the real-time driver's pump.
    bool Pump();
    // Handles one event as Pump does.
    void Handle(const SDL_Event& event);

    bool textInputActive() const { return textInput_; }
    void SetWindowHooks(WindowHooks hooks) { hooks_ = std::move(hooks); }
    // Whether the window is out of focus, minimised or in the background now.
    bool inBackground() const { return !focused_ || minimised_ || appBackground_; }

  private:
    void SyncTextInput();
    void Pointer(InputEvent::Type type, float windowX, float windowY);
    static KeyCode KeyOf(SDL_Keycode key);
    void WindowEvent(const SDL_WindowEvent& event);
    // Runs `change` on the background state and reports it when it turned.
    template <class Change>
    void ChangeBackground(Change change);
    // A key for the window rather than the game (the full-screen switch); true when taken.
    bool WindowKey(const SDL_KeyboardEvent& key);
    // Ctrl+A, Ctrl+C and Ctrl+V in a text field: select all, copy the selection to the
    // clipboard, paste the clipboard as typed text; true when taken.
    bool EditKey(const SDL_KeyboardEvent& key);

    SdlSubsystem events_{SDL_INIT_EVENTS};
    Runtime& runtime_;
    const SdlRenderer& renderer_;
    bool textInput_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    WindowHooks hooks_;
    bool focused_ = true;
    bool minimised_ = false;
    bool appBackground_ = false;
    ImeForwardedKeys forwarded_;
};

}  // namespace fry
