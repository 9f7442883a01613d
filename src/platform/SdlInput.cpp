/*
 * Feeds SDL's event queue to the runtime, one pump per frame. Pump first brings SDL's text input
 * in line with the focused field, then collects the waiting events, lets ImeForwardedKeys complete
 * them, and passes each to Handle. Handle sorts them by type; keys are offered to the window and
 * to the clipboard shortcuts before the game gets them. Focus, minimising and app background are
 * three separate flags, changed through ChangeBackground so that the game hears of the combined
 * state alone.
 */
#include "platform/SdlInput.h"

#include <stdexcept>

#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/IPlatform.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "platform/QuitSignals.h"
#include "platform/SdlRenderer.h"
#include "platform/shared/InputMapping.h"

namespace fry {

SdlInput::SdlInput(Runtime& runtime, const SdlRenderer& renderer) : runtime_(runtime), renderer_(renderer) {
    // `events_` is built before this body runs, so a failed start of SDL's events shows here.
    if (!events_.ok()) {
        throw std::runtime_error(std::string("Cannot start SDL's events: ") + SDL_GetError());
    }
    // SDL starts text input by default on desktops; it runs here only for a focused field.
    SDL_StopTextInput();
    ImeForwardedKeys::Enable();
}

SdlInput::~SdlInput() {
    if (textInput_) {
        SDL_StopTextInput();
    }
}

bool SdlInput::Pump() {
    if (QuitSignals::Take()) {
        runtime_.platform().Quit();
    }
    // Comes before the polling, so one value of `textInput_` holds for the whole batch; a focus
    // change caused by these events takes effect at the next pump.
    SyncTextInput();
    SDL_Event event;
    // The queue is emptied before anything is handled, since a raw press can be judged only by the
    // events that follow it.
    while (SDL_PollEvent(&event) != 0) {
        forwarded_.Add(event);
    }
    for (const SDL_Event& e : forwarded_.Take(textInput_)) {
        Handle(e);
    }
    // A quit request does not cut the pump short: the events already waiting are still handled.
    return !runtime_.platform().QuitRequested();
}

void SdlInput::SyncTextInput() {
    InputField* field = runtime_.events().focused();
    const bool wanted = runtime_.events().WantsTextInput();
    // Acts on a change alone, so SDL's text input is not restarted each frame. Without a field or
    // its graphic, input still starts, just with no rectangle for the IME.
    if (wanted && !textInput_) {
        // Lets the IME put its candidate list beside the field.
        const Graphic* g = field != nullptr ? InputMapping::FieldGraphic(*field) : nullptr;
        if (g != nullptr) {
            const Letterbox box = renderer_.WindowLetterbox(runtime_.screenWidth(), runtime_.screenHeight());
            const Rect r = box.RectToOuter(g->ScreenRect());
            SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                          static_cast<int>(r.height)};
            SDL_SetTextInputRect(&rect);
        }
        SDL_StartTextInput();
        textInput_ = true;
    } else if (!wanted && textInput_) {
        SDL_StopTextInput();
        textInput_ = false;
    }
}

void SdlInput::Pointer(InputEvent::Type type, float windowX, float windowY) {
    runtime_.PushInput(InputMapping::Pointer(
        type, renderer_.WindowLetterbox(runtime_.screenWidth(), runtime_.screenHeight()),
        {windowX, windowY}));
}

KeyCode SdlInput::KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        default:
            return KeyCode::None;
    }
}

// Compares the combined state before and after, so overlapping causes are reported once. If focus
// is lost and the window is then minimised, the first reports true and the second nothing; coming
// back, false is reported only when both flags have cleared.
template <class Change>
void SdlInput::ChangeBackground(Change change) {
    const bool before = inBackground();
    change();
    const bool now = inBackground();
    if (now == before) {
        return;
    }
    // The release goes out at the last known position, before the hook runs. Clearing
    // `fingerDown_` makes the old finger's later motion and lift be ignored, and lets the next
    // touch start a new press.
    if (now && runtime_.pointerHeld()) {
        InputEvent up;
        up.type = InputEvent::Type::PointerUp;
        up.position = runtime_.pointerPosition();
        runtime_.PushInput(std::move(up));
        fingerDown_ = false;
    }
    if (hooks_.background) {
        hooks_.background(now);
    }
}

void SdlInput::WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            runtime_.platform().Quit();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ChangeBackground([this] { focused_ = false; });
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ChangeBackground([this] { focused_ = true; });
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            ChangeBackground([this] { minimised_ = true; });
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so either event ends the minimised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
            ChangeBackground([this] { minimised_ = false; });
            break;
        default:
            break;
    }
}

bool SdlInput::EditKey(const SDL_KeyboardEvent& key) {
    if ((key.keysym.mod & KMOD_CTRL) == 0 || (key.keysym.mod & KMOD_ALT) != 0) {
        return false;
    }
    const SDL_Keycode sym = key.keysym.sym;
    if (sym != SDLK_a && sym != SDLK_c && sym != SDLK_v) {
        return false;
    }
    InputField* field = runtime_.events().focused();
    // The release, and a press with no field focused, still count as taken but do nothing.
    if (key.type != SDL_KEYDOWN || field == nullptr) {
        return true;
    }
    if (sym == SDLK_a) {
        // The release is pushed along with the press, as the real key's release is swallowed
        // above.
        runtime_.PushInput(InputEvent::KeyDown(KeyCode::SelectAll));
        runtime_.PushInput(InputEvent::KeyUp(KeyCode::SelectAll));
    } else if (sym == SDLK_c) {
        // With nothing selected, the clipboard keeps what it had.
        if (const std::string selected = field->SelectedText(); !selected.empty()) {
            SDL_SetClipboardText(selected.c_str());
        }
    } else if (char* clip = SDL_GetClipboardText(); clip != nullptr) {
        // Pasted as typed text, one line: the field's own rules then take what fits.
        std::string text = clip;
        SDL_free(clip);
        // Each control byte becomes a space, so "a\r\nb" is pasted with two spaces between the
        // letters. Without the cast, the bytes of a UTF-8 letter would be negative where char is
        // signed, and would be blanked too.
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20) {
                c = ' ';
            }
        }
        if (!text.empty()) {
            runtime_.PushInput(InputEvent::Text(std::move(text)));
        }
    }
    return true;
}

bool SdlInput::WindowKey(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool isSwitch = key.keysym.sym == SDLK_F11 ||
                          (alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER));
    if (!isSwitch) {
        return false;
    }
    // A held key switches once, as repeats are skipped. Repeats, releases and a missing hook still
    // return true, so the Return of Alt+Enter does not reach the game.
    if (key.type == SDL_KEYDOWN && key.repeat == 0 && hooks_.toggleFullscreen) {
        hooks_.toggleFullscreen();
    }
    return true;
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            runtime_.platform().Quit();
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ChangeBackground([this] { appBackground_ = true; });
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            ChangeBackground([this] { appBackground_ = false; });
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Localization::SetMouse(true);
                Pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                          : InputEvent::Type::PointerUp,
                        static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on with no button held too, and leave the SetMouse choice alone: a
            // button or a finger going down is what changes it.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Pointer(InputEvent::Type::PointerMove, static_cast<float>(event.motion.x),
                        static_cast<float>(event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has a preciseY of 0 and is dropped.
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.preciseY != 0.0f) {
                InputEvent e = InputMapping::Pointer(
                    InputEvent::Type::Wheel,
                    renderer_.WindowLetterbox(runtime_.screenWidth(), runtime_.screenHeight()),
                    {static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)});
                // SDL reports a flipped wheel with its sign reversed, so it is turned back: a
                // flipped 1.5 becomes -1.5 notches.
                e.notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                            : event.wheel.preciseY;
                runtime_.PushInput(std::move(e));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // One pointer: the first finger down, until it lifts.
            const SDL_TouchFingerEvent& f = event.tfinger;
            // Stays a move unless a branch below changes it, which leaves the tracked finger's
            // motion as the case that falls through.
            InputEvent::Type type = InputEvent::Type::PointerMove;
            if (event.type == SDL_FINGERDOWN) {
                Localization::SetMouse(false);
                // A second finger's id is not stored, so its motion and lift fail the id check
                // below as well.
                if (fingerDown_) {
                    break;
                }
                fingerDown_ = true;
                finger_ = f.fingerId;
                type = InputEvent::Type::PointerDown;
            } else if (!fingerDown_ || f.fingerId != finger_) {
                break;
            } else if (event.type == SDL_FINGERUP) {
                fingerDown_ = false;
                type = InputEvent::Type::PointerUp;
            }
            // SDL gives touches as fractions of the window: 0.5 across a window 1280 wide is 640.
            const Vec2 size = renderer_.windowSize();
            Pointer(type, f.x * size.x, f.y * size.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The order matters: Alt+Enter has to be caught here, because KeyOf looks at the key
            // without its modifiers and would make it a plain Return.
            if (WindowKey(event.key) || EditKey(event.key)) {
                break;
            }
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::None) {
                break;
            }
            if (event.type == SDL_KEYUP) {
                runtime_.PushInput(InputEvent::KeyUp(key));
                break;
            }
            // Only presses are filtered for repeats; releases have gone out above.
            if (InputMapping::KeyDownCounts(key, event.key.repeat != 0)) {
                runtime_.PushInput(InputEvent::KeyDown(key));
            }
            break;
        }
        case SDL_TEXTINPUT:
            runtime_.PushInput(InputEvent::Text(event.text.text));
            break;
        case SDL_TEXTEDITING:
            // An empty text is passed on as well, since that is how SDL tells that the composition
            // is over.
            runtime_.PushInput(InputEvent::Editing(event.edit.text));
            break;
        default:
            break;
    }
}

}  // namespace fry
