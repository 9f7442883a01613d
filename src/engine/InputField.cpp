#include "engine/InputField.h"

#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace fry {

void InputField::SetText(const std::string& value) {
    Set(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

std::string InputField::Limited(const std::string& value) const {
    // Replace what is not valid UTF-8, then cut to the limit on a character boundary.
    std::string clean = Utf8::Encode(Utf8::Decode(value));
    if (characterLimit <= 0) {
        return clean;
    }
    std::string out;
    std::size_t units = 0;
    for (char32_t cp : Utf8::Decode(clean)) {
        const std::size_t n = cp >= 0x10000 ? 2 : 1;
        if (units + n > static_cast<std::size_t>(characterLimit)) {
            break;
        }
        units += n;
        Utf8::Append(out, cp);
    }
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    const std::string next = Limited(value);
    if (next == text_) {
        return;
    }
    text_ = next;
    if (!notify) {
        return;
    }
    if (depth_ >= Slider::kMaxNestedChanges) {
        Log::Error("InputField: value-changed handlers did not settle; nested change refused");
        return;
    }
    ++depth_;
    onValueChanged.Invoke(text_);
    --depth_;
}

bool InputField::isFocused() const {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt != nullptr && rt->events().focused() == this;
}

void InputField::InsertText(const std::string& utf8) {
    if (!interactable) {
        return;
    }
    composition_.clear();
    const bool replace = allSelected_;
    allSelected_ = false;
    SetText(replace ? utf8 : text_ + utf8);
}

void InputField::SetComposition(const std::string& utf8) {
    if (interactable) {
        composition_ = utf8;
    }
}

void InputField::Backspace() {
    if (!interactable) {
        return;
    }
    if (!composition_.empty()) {
        return;  // the IME edits its own composition
    }
    if (allSelected_) {
        allSelected_ = false;
        SetText("");
        return;
    }
    std::string t = text_;
    Utf8::PopBack(t);
    SetText(t);
}

void InputField::Submit() {
    onEndEdit.Invoke(text_);
    if (isFocused()) {
        gameObject()->runtime().events().Focus(nullptr);
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (interactable) {
        const bool wasFocused = isFocused();
        gameObject()->runtime().events().Focus(this);
        if (!wasFocused) {
            allSelected_ = selectAllOnFocus && !text_.empty();
        }
    }
}

void InputField::Update() {
    if (textComponent != nullptr) {
        textComponent->text = text_ + composition_;
    }
    if (placeholder != nullptr) {
        placeholder->gameObject()->SetActive(text_.empty() && composition_.empty());
    }
}

void InputField::OnDisable() {
    composition_.clear();
    allSelected_ = false;
    if (isFocused()) {
        gameObject()->runtime().events().Focus(nullptr);
    }
}

}  // namespace fry
