#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace fry {

// The keys an input method hands back, which SDL 2.26 drops. Its IBus client ignores the
// engine's ForwardKeyEvent: ibus-hangul in Hangul mode, with Debian's default settings, takes
// every key and hands back the ones it does not compose, so outside a composition Backspace,
// the arrows, Home, End, Delete, Return, Esc, F11, Tab and the digits never reached the game. On
// X11 every key press is also seen raw (SDL_SYSWMEVENT) before SDL gives it to the input
// method: a press of one of those keys that SDL then neither turned into a key event nor used
// in a composition (no preedit text followed it, or a commit did) was handed back, and is
// delivered here as SDL would have delivered it: a key event, and for a digit its text.
//
// SDL's fcitx client (fcitx 5 with fcitx5-hangul) loses no key, but puts the end of a
// composition after the key that ended it: a digit typed after a syllable came first ("1한"
// for "한1"), since the input method's commit reaches SDL only after SDL has handled the key.
// A commit that follows a key of the same pump (the text that the end of the composition
// follows at once) is put back before that key.
class ImeForwardedKeys {
  public:
    // Asks SDL for the raw events (X11 only; elsewhere nothing changes).
    static void Enable();

    // One event of a pump, in order (a raw event is read at once: SDL keeps it only until
    // its next poll).
    void Add(const SDL_Event& event);
    // The pump's events with the handed-back keys put in, each after the events that followed
    // its press. `textInput`: whether SDL's text input (and so its input method) runs.
    std::vector<SDL_Event> Take(bool textInput);

  private:
    struct Entry {
        SDL_Event event;
        // A raw key press: the SDL key it is and the digit it types.
        SDL_Keycode key;
        std::string digit;
        bool rawPress;
    };
    void Follow(const SDL_Event& event);
    // Puts each commit back before the key that ended its composition; `composing`: whether a
    // composition was shown before the first event.
    static void CommitBeforeItsKey(std::vector<SDL_Event>& events, bool composing);

    std::vector<Entry> batch_;
    // Whether the input method shows text being composed (as its last preedit said).
    bool composing_ = false;
};

}  // namespace fry
