#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/PointerReceiver.h"

namespace fry {

class Image;
class Text;

// A one-line text entry, edited as in any desktop program. A click focuses it (selecting the
// whole text, as a phone's field does, when selectAllOnFocus is set); a click in the focused
// field puts the caret there. Typed text replaces the selection at the caret; Backspace and
// Delete take the selection or the character before or after the caret; Left, Right, Home
// and End move the caret, with Shift held they stretch the selection; Return confirms
// (onSubmit) and leaves the field. The input method's composition shows at the caret,
// underlined, until it is committed; meanwhile the editing keys are the input method's.
// The character limit holds while typing: what does not fit is not taken.
// onValueChanged runs whenever the text really changes, also when code sets it, nested
// runs included.
class InputField : public PointerReceiver {
  public:
    enum class CaretMove { Left, Right, Home, End };
    // How long the caret stays shown, then hidden, in seconds of real time.
    static constexpr double kBlinkSeconds = 0.53;

    bool interactable = true;
    // Most UTF-16 units the text may hold; 0 for no limit.
    int characterLimit = 0;
    // A click selects the whole text, so typing replaces it (the way a phone's field works).
    bool selectAllOnFocus = true;
    // The keyboard a phone offers for the field (what is typed is checked by the field's
    // owner, as from any keyboard).
    enum class Keyboard { Text, Digits };
    Keyboard keyboard = Keyboard::Text;
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    // Optional pictures the field places over its text while it is focused: the caret, the
    // selection behind the text, and the line under the composition.
    Image* caret = nullptr;
    Image* selectionHighlight = nullptr;
    Image* compositionUnderline = nullptr;
    Event<const std::string&> onValueChanged;
    // Return was pressed in the field (after which it is no longer focused).
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Code sets the text: the caret goes to its end.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    const std::string& compositionText() const { return composition_; }
    bool isFocused() const;
    // The caret and the other end of the selection, in characters from the start.
    int caretPosition() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    // The whole (non-empty) text is selected: the next typed text or backspace replaces it.
    bool allSelected() const;
    // What the field shows: the text with the composition at the caret in place of the
    // selection.
    std::string DisplayedText() const;

    // Called by the event system for the focused field.
    void InsertText(const std::string& utf8);
    void SetComposition(const std::string& utf8);
    void Backspace();
    void Delete();
    void MoveCaret(CaretMove move, bool extendSelection);
    // Ctrl+A: the whole text selected, the caret at its end.
    void SelectAll();
    // The selected text (empty without a selection), for a copy.
    std::string SelectedText() const;
    void Submit();

    void OnPointerClick(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    void Set(const std::string& value, bool notify);
    // Runs the value-changed handlers, refusing a change nested deeper than handlers settle.
    void Notify();
    std::string Limited(const std::string& value) const;
    // Replaces the selection with `utf8` (cut to what the limit leaves room for), puts
    // the caret after it and reports the change.
    void ReplaceSelection(const std::string& utf8);
    // The character nearest to a screen point, along the text.
    int CharacterAt(float screenX) const;
    void PlaceMarks();
    void RestartBlink();

    std::string text_;
    std::string composition_;
    int caret_ = 0;
    int anchor_ = 0;
    int depth_ = 0;
    double blinkStart_ = 0.0;
    // What the marks were last placed for (they are measured again only when it changes).
    std::string placedFor_;
};

}  // namespace fry
