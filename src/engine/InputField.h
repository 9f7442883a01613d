#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/PointerReceiver.h"

namespace fry {

class Text;

// A one-line text entry. A click focuses it; typed text (and the IME's composition,
// shown but not yet part of the text) goes to the focused field. onValueChanged runs
// whenever the text really changes, also when code sets it, nested runs included.
class InputField : public PointerReceiver {
  public:
    bool interactable = true;
    // Most UTF-16 units the text may hold; 0 for no limit.
    int characterLimit = 0;
    // A click selects the whole text, so typing replaces it (the way a phone's field works).
    bool selectAllOnFocus = true;
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    const std::string& compositionText() const { return composition_; }
    bool isFocused() const;
    // The whole text is selected: the next typed text or backspace replaces it.
    bool allSelected() const { return allSelected_; }

    // Called by the event system for the focused field.
    void InsertText(const std::string& utf8);
    void SetComposition(const std::string& utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    void Set(const std::string& value, bool notify);
    std::string Limited(const std::string& value) const;

    std::string text_;
    std::string composition_;
    int depth_ = 0;
    bool allSelected_ = false;
};

}  // namespace fry
