#include "platform/web/WebInput.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "platform/web/Page.h"
#include "platform/web/WebRenderer.h"

namespace fry {
namespace {
KeyCode KeyOf(int pageKey) {
    switch (pageKey) {
        case WebInput::kEscape:
            return KeyCode::Escape;
        case WebInput::kBackspace:
            return KeyCode::Backspace;
        case WebInput::kReturn:
            return KeyCode::Return;
        case WebInput::kDelete:
            return KeyCode::Delete;
        case WebInput::kLeft:
            return KeyCode::Left;
        case WebInput::kRight:
            return KeyCode::Right;
        case WebInput::kHome:
            return KeyCode::Home;
        case WebInput::kEnd:
            return KeyCode::End;
        case WebInput::kShift:
            return KeyCode::Shift;
        default:
            return KeyCode::None;
    }
}
}  // namespace

void WebInput::Pointer(int type, float x, float y) {
    const Letterbox box = renderer_.PageLetterbox(runtime_.screenWidth(), runtime_.screenHeight());
    InputEvent e;
    e.type = type == 0   ? InputEvent::Type::PointerDown
             : type == 1 ? InputEvent::Type::PointerUp
                         : InputEvent::Type::PointerMove;
    e.position = box.ToLogical({x, y});
    runtime_.PushInput(std::move(e));
}

void WebInput::Key(int pageKey, bool down, bool repeat) {
    const KeyCode key = KeyOf(pageKey);
    if (key == KeyCode::None) {
        return;
    }
    if (!down) {
        runtime_.PushInput(InputEvent::KeyUp(key));
        return;
    }
    // A held Escape must not open and close popups over and over.
    const bool editing =
        key == KeyCode::Backspace || key == KeyCode::Delete || key == KeyCode::Left || key == KeyCode::Right;
    if (!repeat || editing) {
        runtime_.PushInput(InputEvent::KeyDown(key));
    }
}

void WebInput::Text(std::string text) {
    if (textInput_ && !text.empty()) {
        runtime_.PushInput(InputEvent::Text(std::move(text)));
    }
}

void WebInput::Editing(std::string text) {
    if (textInput_) {
        runtime_.PushInput(InputEvent::Editing(std::move(text)));
    }
}

Rect WebInput::PageRectOf(const InputField& field) const {
    const Graphic* g = field.gameObject()->GetComponent<Graphic>();
    if (g == nullptr) {
        g = field.textComponent;
    }
    if (g == nullptr) {
        return {};
    }
    return renderer_.PageLetterbox(runtime_.screenWidth(), runtime_.screenHeight())
        .RectToOuter(g->ScreenRect());
}

bool WebInput::FieldAt(float x, float y, Rect& where) const {
    const Vec2 p = renderer_.PageLetterbox(runtime_.screenWidth(), runtime_.screenHeight()).ToLogical({x, y});
    const auto* field = dynamic_cast<const InputField*>(runtime_.events().Raycast(p));
    if (field == nullptr || !field->interactable) {
        return false;
    }
    where = PageRectOf(*field);
    return true;
}

void WebInput::SyncTextInput() {
    const bool wanted = runtime_.events().WantsTextInput();
    if (wanted && !textInput_) {
        const Rect r = PageRectOf(*runtime_.events().focused());
        fry_text_focus(1, r.x, r.y, r.width, r.height);
    } else if (!wanted && (textInput_ || fry_text_focused() != 0)) {
        fry_text_focus(0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    textInput_ = wanted;
}

}  // namespace fry
