/*
 * Turns the commands of an input script into SDL events and saved pictures. The base class keeps
 * the script's time and calls the overrides here: Point works out a window position, Pointer, Type
 * and Key push events, and Picture writes a frame to a file. The runtime and renderer are held by
 * reference, so both must outlive the player. A command that cannot be carried out goes to Fail
 * together with its reason, and the override then returns without pushing an event.
 */
#include "ScriptPlayer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "platform/SdlRenderer.h"

namespace fry {
namespace {

// Keys without a case of their own here give SDLK_UNKNOWN. The switch has no default, so a
// compiler that checks enum switches can point out a KeyCode added later.
SDL_Keycode SdlKey(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Backspace:
            return SDLK_BACKSPACE;
        case KeyCode::Return:
            return SDLK_RETURN;
        case KeyCode::Delete:
            return SDLK_DELETE;
        case KeyCode::Left:
            return SDLK_LEFT;
        case KeyCode::Right:
            return SDLK_RIGHT;
        case KeyCode::Home:
            return SDLK_HOME;
        case KeyCode::End:
            return SDLK_END;
        case KeyCode::Shift:
            return SDLK_LSHIFT;
        case KeyCode::Space:
            return SDLK_SPACE;
        case KeyCode::Tab:
            return SDLK_TAB;
        // Ctrl+A: a key with a modifier, which a script does not press.
        case KeyCode::SelectAll:
        case KeyCode::None:
            break;
    }
    return SDLK_UNKNOWN;
}

// Splits UTF-8 text into pieces that fit SDL's text events, never inside a character.
std::vector<std::string> Pieces(const std::string& text, std::size_t maxBytes) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + maxBytes);
        // Moves the cut back while it falls on a continuation byte (10xxxxxx). With 31 bytes
        // allowed, twelve Hangul syllables (36 bytes) are first cut at 31, then at 30, giving
        // pieces of 30 and 6 bytes. This needs valid UTF-8 and a maxBytes of at least 4, the
        // longest character, so that each piece takes in a whole character.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, Runtime& runtime, SdlRenderer& renderer)
    : ScriptSchedule(std::move(script)), runtime_(runtime), renderer_(renderer) {}

void ScriptPlayer::Picture(const ScriptCommand& c) {
    const std::filesystem::path file(c.argument);
    std::error_code ec;
    if (file.has_parent_path()) {
        // The error code is not looked at: if the folder could not be made, the save below fails
        // and reports it.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!renderer_.SaveFrame(file.string())) {
        Fail(c, "cannot save the picture " + file.string());
    }
}

// On false the command has already been reported through Fail, and out may hold the refused
// position, so it counts only after true.
bool ScriptPlayer::Point(const ScriptCommand& c, Vec2& out) {
    const Vec2 size = renderer_.windowSize();
    if (c.point) {
        out = *c.point;
        // The far edges are exclusive: in a window 540 wide, x may be 539.9 but not 540.
        if (out.x < 0.0f || out.y < 0.0f || out.x >= size.x || out.y >= size.y) {
            Fail(c, "the point lies outside the " + std::to_string(static_cast<int>(size.x)) + "x" +
                        std::to_string(static_cast<int>(size.y)) + " window");
            return false;
        }
        return true;
    }
    const GameObject* object = runtime_.Find(c.argument);
    if (object == nullptr) {
        Fail(c, "no active object named '" + c.argument + "' in frame " + std::to_string(c.frame));
        return false;
    }
    // The object's centre is in the runtime's logical screen, so the letterbox has to map it to
    // window pixels before it is compared with the window's size.
    const Letterbox box = renderer_.WindowLetterbox(runtime_.screenWidth(), runtime_.screenHeight());
    out = box.ToOuter(Camera::ScreenCentreOf(object));
    // Stated as a negated range so that a NaN coordinate, for which these comparisons are false,
    // is refused too.
    if (!(out.x >= 0.0f && out.y >= 0.0f && out.x < size.x && out.y < size.y)) {
        Fail(c, "the object '" + c.argument + "' is off the screen in frame " + std::to_string(c.frame));
        return false;
    }
    return true;
}

void ScriptPlayer::Pointer(InputEvent::Type type, Vec2 window) {
    SDL_Event e{};
    // SDL's mouse events carry whole pixels. Rounding down keeps an accepted position inside the
    // window: 539.7 of 540 becomes 539, where rounding to the nearest would give 540.
    const auto x = static_cast<Sint32>(std::floor(window.x));
    const auto y = static_cast<Sint32>(std::floor(window.y));
    if (type == InputEvent::Type::PointerMove) {
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        const bool down = type == InputEvent::Type::PointerDown;
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void ScriptPlayer::Type(const ScriptCommand& c) {
    // As with a real keyboard, text arrives only while the game has a field that wants it.
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        Fail(c, "text in frame " + std::to_string(c.frame) + ", but no text field has the focus");
        return;
    }
    if (c.kind == ScriptCommand::Kind::Compose) {
        SDL_Event e{};
        // One byte stays free for the terminating zero, which the zero-filled event supplies. A
        // composition is refused rather than split, because a later editing event replaces the
        // earlier one instead of adding to it.
        if (c.argument.size() >= sizeof(e.edit.text)) {
            Fail(c, "a composition holds at most " + std::to_string(sizeof(e.edit.text) - 1) + " bytes");
            return;
        }
        e.type = SDL_TEXTEDITING;
        std::memcpy(e.edit.text, c.argument.data(), c.argument.size());
        e.edit.start = 0;
        e.edit.length = 0;
        SDL_PushEvent(&e);
        return;
    }
    SDL_Event probe{};
    // Typed text adds up over several events, so long text is split; the size again leaves room
    // for the terminating zero.
    for (const std::string& piece : Pieces(c.argument, sizeof(probe.text.text) - 1)) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, piece.data(), piece.size());
        SDL_PushEvent(&e);
    }
}

void ScriptPlayer::Key(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKey(key);
    // The scancode is derived from the key code through SDL's current layout, so that the two
    // fields agree.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

}  // namespace fry
