#pragma once

#include <SDL.h>

#include "engine/InputEvent.h"
#include "platform/SdlSubsystem.h"

namespace fry {

class Runtime;
class SdlRenderer;

// Turns SDL's events into the game's input events, pushed into the runtime:
// - the mouse's left button and the first finger on a touch screen are the pointer (the
//   mouse events SDL makes up from touches are dropped, so a touch counts once), mapped
//   from the window through the letterbox to logical screen pixels, origin bottom left;
// - Escape and Android's back key are Escape; Backspace, Return, Delete and the arrows
//   are passed on (held keys repeat only for editing keys);
// - typed text and the IME's composition go to the focused text field; SDL's text input
//   runs exactly while the game has a field that wants text;
// - closing the window asks the platform to quit.
class SdlInput {
  public:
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

  private:
    void SyncTextInput();
    void Pointer(InputEvent::Type type, float windowX, float windowY);
    static KeyCode KeyOf(SDL_Keycode key);

    SdlSubsystem events_{SDL_INIT_EVENTS};
    Runtime& runtime_;
    const SdlRenderer& renderer_;
    bool textInput_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace fry
