/*
 * Pairs raw X11 key presses with the SDL events that came after them, to find the presses that
 * left no trace and make their key events up. Add fills a batch in arrival order and Take walks it
 * once, empties it and returns the list to handle. PressOf decides which raw presses matter, and
 * KeyEvent builds the replacements. Whether a composition is shown carries over from one batch to
 * the next, so every batch has to go through Take, even while text input is off.
 */
#include "platform/ImeForwardedKeys.h"

#include <SDL_syswm.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace fry {
namespace {

// A key press as X11 saw it: the SDL key it is, and the digit it types (or nothing).
struct RawPress {
    SDL_Keycode key = SDLK_UNKNOWN;
    std::string digit;
};

// Gives nothing for a press with Ctrl or Alt (Mod1) held, and for a key outside the switch. Shift
// is let through, which is why Tab has a second keysym below: Shift+Tab arrives as
// XK_ISO_Left_Tab.
std::optional<RawPress> PressOf(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    XEvent x = event.syswm.msg->msg.x11.event;
    if (x.type != KeyPress || (x.xkey.state & (ControlMask | Mod1Mask)) != 0) {
        return std::nullopt;
    }
    char text[8] = {};
    KeySym sym = NoSymbol;
    const int n = XLookupString(&x.xkey, text, sizeof text - 1, &sym, nullptr);
    RawPress press;
    switch (sym) {
        case XK_BackSpace:
            press.key = SDLK_BACKSPACE;
            break;
        case XK_Delete:
        case XK_KP_Delete:
            press.key = SDLK_DELETE;
            break;
        case XK_Return:
            press.key = SDLK_RETURN;
            break;
        case XK_KP_Enter:
            press.key = SDLK_KP_ENTER;
            break;
        case XK_Escape:
            press.key = SDLK_ESCAPE;
            break;
        case XK_Left:
        case XK_KP_Left:
            press.key = SDLK_LEFT;
            break;
        case XK_Right:
        case XK_KP_Right:
            press.key = SDLK_RIGHT;
            break;
        case XK_Home:
        case XK_KP_Home:
            press.key = SDLK_HOME;
            break;
        case XK_End:
        case XK_KP_End:
            press.key = SDLK_END;
            break;
        case XK_F11:
            press.key = SDLK_F11;
            break;
        case XK_Tab:
        case XK_ISO_Left_Tab:
            press.key = SDLK_TAB;
            break;
        default:
            // Goes by the character typed: '7' gives SDLK_0 + 7, which is SDLK_7, and the digit
            // "7".
            if (n == 1 && text[0] >= '0' && text[0] <= '9') {
                press.key = static_cast<SDL_Keycode>(SDLK_0 + (text[0] - '0'));
                press.digit.assign(1, text[0]);
                break;
            }
            return std::nullopt;
    }
    return press;
}

// The zeroed event leaves `repeat` at 0, so it reads as a fresh press. The modifiers are those
// held when the batch is taken, not when the key went down.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = static_cast<Uint16>(SDL_GetModState());
    return e;
}

}  // namespace

// Has to run once SDL's video is up: before that there is no current driver, and the raw events
// stay off.
void ImeForwardedKeys::Enable() {
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && SDL_strcmp(driver, "x11") == 0) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

void ImeForwardedKeys::Add(const SDL_Event& event) {
    // The raw event lives only until SDL's next poll: read now.
    if (event.type == SDL_SYSWMEVENT) {
        if (const std::optional<RawPress> press = PressOf(event)) {
            // The copied event's `msg` pointer is stale by the time Take runs, so only the key and
            // digit read here may be used from a raw entry.
            batch_.push_back({event, press->key, press->digit, true});
        }
        return;
    }
    batch_.push_back({event, SDLK_UNKNOWN, {}, false});
}

// An empty preedit or a commit ends the composition; other events leave the state as it was.
void ImeForwardedKeys::Follow(const SDL_Event& e) {
    if (e.type == SDL_TEXTEDITING) {
        composing_ = e.edit.text[0] != '\0';
    } else if (e.type == SDL_TEXTINPUT) {
        composing_ = false;
    }
}

void ImeForwardedKeys::CommitBeforeItsKey(std::vector<SDL_Event>& events, bool composing) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (composing && events[i].type == SDL_KEYDOWN) {
            // The commit: a text that the end of the composition follows at once, before the
            // next key.
            for (std::size_t k = i + 1; k + 1 < events.size() && events[k].type != SDL_KEYDOWN; ++k) {
                if (events[k].type == SDL_TEXTINPUT && events[k + 1].type == SDL_TEXTEDITING &&
                    events[k + 1].edit.text[0] == '\0') {
                    const auto first = events.begin() + static_cast<std::ptrdiff_t>(i);
                    const auto commit = events.begin() + static_cast<std::ptrdiff_t>(k);
                    // With a composition shown, key 1, "1", "한", empty preedit becomes "한", empty
                    // preedit, key 1, "1": the pair moves to the key's place and the rest keeps
                    // its order.
                    std::rotate(first, commit, commit + 2);
                    break;
                }
            }
        }
        // After a move, place `i` holds the commit, so `composing` turns false here and the
        // shifted key is not matched again.
        if (events[i].type == SDL_TEXTEDITING) {
            composing = events[i].edit.text[0] != '\0';
        } else if (events[i].type == SDL_TEXTINPUT) {
            composing = false;
        }
    }
}

std::vector<SDL_Event> ImeForwardedKeys::Take(bool textInput) {
    // Kept because Follow moves `composing_` on to the batch's end, while the reordering starts
    // again from the first event.
    const bool composingAtStart = composing_;
    std::vector<SDL_Event> out;
    out.reserve(batch_.size());
    std::size_t i = 0;
    while (i < batch_.size()) {
        if (!batch_[i].rawPress) {
            Follow(batch_[i].event);
            out.push_back(batch_[i].event);
            ++i;
            continue;
        }
        // What SDL made of this press: the events up to the next raw press.
        const Entry& press = batch_[i];
        const bool composingBefore = composing_;
        bool delivered = false;
        bool preedit = false;
        bool commit = false;
        std::size_t j = i + 1;
        for (; j < batch_.size() && !batch_[j].rawPress; ++j) {
            const SDL_Event& e = batch_[j].event;
            delivered = delivered || (e.type == SDL_KEYDOWN && e.key.keysym.sym == press.key);
            preedit = preedit || (e.type == SDL_TEXTEDITING && e.edit.text[0] != '\0');
            commit = commit || e.type == SDL_TEXTINPUT;
            Follow(e);
            out.push_back(e);
        }
        // During a composition, a press without a commit was used up by the input method: a
        // Backspace that deletes the last letter brings just an empty preedit, and adding a key
        // here would delete one letter more.
        if (textInput && !delivered && !preedit && (!composingBefore || commit)) {
            out.push_back(KeyEvent(SDL_KEYDOWN, press.key));
            out.push_back(KeyEvent(SDL_KEYUP, press.key));
            if (!press.digit.empty()) {
                SDL_Event text;
                std::memset(&text, 0, sizeof text);
                text.type = SDL_TEXTINPUT;
                std::strncpy(text.text.text, press.digit.c_str(), sizeof text.text.text - 1);
                out.push_back(text);
            }
        }
        i = j;
    }
    batch_.clear();
    if (textInput) {
        CommitBeforeItsKey(out, composingAtStart);
    }
    return out;
}

}  // namespace fry
