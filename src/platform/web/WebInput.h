#pragma once

#include <string>

#include "engine/InputEvent.h"
#include "engine/Rect.h"
#include "platform/shared/Letterbox.h"

namespace fry {

class InputField;
class Runtime;
class WebRenderer;

// Turns the page's input into the game's input events, pushed into the runtime as the
// window's are:
// - the primary pointer (mouse's left button, first finger, pen) is the pointer, mapped
//   from the canvas's CSS pixels through the letterbox to logical screen pixels;
// - Escape and the phone's back gesture are Escape; Backspace, Return, Delete, the arrows,
//   Home, End and Shift are passed on (held keys repeat only for Backspace, Delete and the
//   arrows);
// - typed text and the input method's composition go to the focused text field; the
//   page's hidden text field has the browser's focus exactly while the game has a field
//   that wants text, so that a phone shows its keyboard. Phones show the keyboard only
//   for a focus taken inside the touch's own event, so the page asks (FieldAt) whether a
//   finger lifted over a field and takes the focus there at once; the frame after agrees
//   with the game (SyncTextInput).
class WebInput {
  public:
    WebInput(Runtime& runtime, const WebRenderer& renderer) : runtime_(runtime), renderer_(renderer) {}

    // The page's pointer events.
    enum PagePointer { kDown, kUp, kMove, kCancel };
    // CSS pixels from the canvas's top left. A cancelled pointer (the phone took the touch
    // for its own gesture, a back swipe from the edge say) lets go away from the screen, so
    // that it presses nothing it started on. `finger` 1: a second finger's, while the first
    // is held (InputEvent::finger).
    void Pointer(int type, float x, float y, int finger);
    // The wheel over the canvas (CSS pixels), in notches, positive turned away from the player.
    void Wheel(float x, float y, float notches);
    // A key by the number the page knows it by (PageKey).
    void Key(int pageKey, bool down, bool repeat);
    void Text(std::string text);
    void Editing(std::string text);
    // A text field of the game as the page's hidden field takes its place: its box in CSS
    // pixels of the canvas, and whether a phone should offer digits.
    struct PageField {
        Rect box;
        bool digits = false;
    };
    // Whether a pointer released at that point (CSS pixels) would focus a text field of the
    // game; if so, `where` tells the field.
    bool FieldAt(float x, float y, PageField& where) const;
    // Gives the page's text field the focus while the game wants text, and takes it away
    // when not (also a focus the page took for a tap that focused nothing); once a frame,
    // after the frame's input.
    void SyncTextInput();

  private:
    // Where the logical screen sits in the canvas's CSS pixels.
    Letterbox PageBox() const;
    PageField PageFieldOf(const InputField& field) const;

    Runtime& runtime_;
    const WebRenderer& renderer_;
    bool textInput_ = false;
};

}  // namespace fry
