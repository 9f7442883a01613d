/*
 * Page events become InputEvents queued on the runtime, while text focus travels the other way,
 * from the game's event system to the page's hidden field. Positions go through a letterbox built
 * for each call. FieldAt only asks what lies under a point, and SyncTextInput compares the game's
 * wish with textInput_, the state it last saw.
 */
#include "platform/web/WebInput.h"

#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "platform/shared/InputMapping.h"
#include "platform/web/Page.h"
#include "platform/web/PageKey.h"
#include "platform/web/WebRenderer.h"

namespace fry {

void WebInput::Pointer(int type, float x, float y, int finger) {
    const InputEvent::Type event = type == kDown                    ? InputEvent::Type::PointerDown
                                   : type == kUp || type == kCancel ? InputEvent::Type::PointerUp
                                                                    : InputEvent::Type::PointerMove;
    InputEvent e = InputMapping::Pointer(event, PageBox(), {x, y});
    // A cancel is queued as a release, moved to minus the screen's size: on a 1280 by 720 screen
    // it lands at (-1280, -720), outside everything visible.
    if (type == kCancel) {
        e.position = {-static_cast<float>(runtime_.screenWidth()),
                      -static_cast<float>(runtime_.screenHeight())};
    }
    // Every finger but 0 becomes 1.
    e.finger = finger == 0 ? 0 : 1;
    runtime_.PushInput(std::move(e));
}

void WebInput::Wheel(float x, float y, float notches) {
    InputEvent e = InputMapping::Pointer(InputEvent::Type::Wheel, PageBox(), {x, y});
    e.notches = notches;
    runtime_.PushInput(std::move(e));
}

void WebInput::Key(int pageKey, bool down, bool repeat) {
    const KeyCode key = PageKey::Of(pageKey);
    // Numbers outside the list, such as 0 or 11 with its ten keys, end here.
    if (key == KeyCode::None) {
        return;
    }
    // Releases skip the KeyDownCounts test, which filters presses and their repeats only.
    if (!down) {
        runtime_.PushInput(InputEvent::KeyUp(key));
        return;
    }
    if (InputMapping::KeyDownCounts(key, repeat)) {
        runtime_.PushInput(InputEvent::KeyDown(key));
    }
}

// Text comes only from the page's hidden field, which has the focus while a field of the
// game has it or is about to take it: what is typed at once after the touch that focused
// the field follows that touch in the queue and reaches the field.
void WebInput::Text(std::string text) {
    if (!text.empty()) {
        runtime_.PushInput(InputEvent::Text(std::move(text)));
    }
}

// Unlike Text, this passes an empty string on, so the game also hears that the composition is now
// empty.
void WebInput::Editing(std::string text) {
    runtime_.PushInput(InputEvent::Editing(std::move(text)));
}

Letterbox WebInput::PageBox() const {
    return renderer_.PageLetterbox(runtime_.screenWidth(), runtime_.screenHeight());
}

WebInput::PageField WebInput::PageFieldOf(const InputField& field) const {
    PageField out;
    out.digits = field.keyboard == InputField::Keyboard::Digits;
    // Without a graphic the box keeps its default value.
    if (const Graphic* g = InputMapping::FieldGraphic(field)) {
        out.box = PageBox().RectToOuter(g->ScreenRect());
    }
    return out;
}

bool WebInput::FieldAt(float x, float y, PageField& where) const {
    const Vec2 p = PageBox().ToLogical({x, y});
    // The cast gives null both when nothing was hit and when something other than a text field
    // was, so one test covers both. `where` is written only when the answer is true.
    const auto* field = dynamic_cast<const InputField*>(runtime_.events().Raycast(p));
    if (field == nullptr || !field->interactable) {
        return false;
    }
    where = PageFieldOf(*field);
    return true;
}

void WebInput::SyncTextInput() {
    const bool wanted = runtime_.events().WantsTextInput();
    if (wanted && !textInput_) {
        // The dereference relies on WantsTextInput() being true only while a field is focused.
        const PageField f = PageFieldOf(*runtime_.events().focused());
        fry_text_focus(1, f.digits ? 1 : 0, f.box.x, f.box.y, f.box.width, f.box.height);
    } else if (!wanted && (textInput_ || fry_text_focused() != 0)) {
        fry_text_focus(0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    textInput_ = wanted;
}

}  // namespace fry
