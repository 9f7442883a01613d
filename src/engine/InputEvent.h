#pragma once

#include <string>

#include "engine/Vec2.h"

namespace fry {

// Shift is a key of its own: held, it makes the caret keys stretch a text field's selection.
// Space held fries as the held basket does; SelectAll is Ctrl+A in a text field; Tab (with
// Shift, backwards) walks a popup's fields and buttons.
enum class KeyCode {
    None,
    Escape,
    Backspace,
    Return,
    Delete,
    Left,
    Right,
    Home,
    End,
    Shift,
    Space,
    SelectAll,
    Tab
};

// One input event, as the window (or a test, a bot, a replay) delivers it. Pointer
// positions are screen pixels with the origin at the bottom left and y upward.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, TextInput, TextEditing, Wheel };
    Type type = Type::PointerMove;
    Vec2 position{};  // Wheel: where the pointer is
    KeyCode key = KeyCode::None;
    std::string text;  // TextInput: committed text; TextEditing: the IME composition
    // Wheel: notches turned, positive away from the player (towards the top of a list).
    float notches = 0.0f;
    // Pointer events: 0 for the mouse or the first finger down, 1 for a second finger that
    // touches while the first is held (its press and lift only: it taps, the first stays).
    int finger = 0;

    static InputEvent PointerDown(Vec2 p) { return {Type::PointerDown, p, KeyCode::None, {}}; }
    static InputEvent PointerUp(Vec2 p) { return {Type::PointerUp, p, KeyCode::None, {}}; }
    static InputEvent PointerMove(Vec2 p) { return {Type::PointerMove, p, KeyCode::None, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, {}, k, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, {}, k, {}}; }
    static InputEvent Text(std::string t) { return {Type::TextInput, {}, KeyCode::None, std::move(t)}; }
    static InputEvent Editing(std::string t) { return {Type::TextEditing, {}, KeyCode::None, std::move(t)}; }
    static InputEvent Wheel(Vec2 p, float n) { return {Type::Wheel, p, KeyCode::None, {}, n}; }
    static InputEvent SecondFinger(Type t, Vec2 p) { return {t, p, KeyCode::None, {}, 0.0f, 1}; }
};

}  // namespace fry
