/*
 * Edits one line of text held as UTF-8, with a caret and an anchor counted in code points; the
 * selection is what lies between them, in either direction. Typing and deleting go through
 * ReplaceSelection, text set by code through Set, and both store the text and the caret before a
 * handler runs. Positions are found by decoding the text afresh, so an index is good only until
 * the text changes. Update hands the outcome to the text component and places the marks, so an
 * edit shows from the next Update on.
 */
#include "engine/InputField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace fry {
namespace {

// The limit counts UTF-16 units, the caret counts characters: a code point from 0x10000 up takes a
// surrogate pair, so "a" and an emoji are 3 units but 2 caret steps.
std::size_t Units(const std::vector<char32_t>& cps) {
    std::size_t n = 0;
    for (char32_t cp : cps) {
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

// The first characters of `cps` that take at most `room` UTF-16 units.
std::vector<char32_t> Fitting(const std::vector<char32_t>& cps, std::size_t room) {
    std::vector<char32_t> out;
    std::size_t units = 0;
    for (char32_t cp : cps) {
        const std::size_t n = cp >= 0x10000 ? 2 : 1;
        // Stops at the first character too large instead of skipping it, so the result stays a
        // prefix: with room 2, "a", an emoji and "b" give "a", not "ab".
        if (units + n > room) {
            break;
        }
        units += n;
        out.push_back(cp);
    }
    return out;
}

// Needs 0 <= from <= to <= the size of `cps`; the bounds are not checked here.
std::string Slice(const std::vector<char32_t>& cps, int from, int to) {
    return Utf8::Encode(std::vector<char32_t>(cps.begin() + from, cps.begin() + to));
}

}  // namespace

void InputField::SetText(const std::string& value) {
    Set(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

std::string InputField::Limited(const std::string& value) const {
    // Replace what is not valid UTF-8, then cut to the limit on a character boundary.
    const std::vector<char32_t> cps = Utf8::Decode(value);
    if (characterLimit <= 0) {
        return Utf8::Encode(cps);
    }
    return Utf8::Encode(Fitting(cps, static_cast<std::size_t>(characterLimit)));
}

void InputField::Set(const std::string& value, bool notify) {
    const std::string next = Limited(value);
    // Compared after the limit is applied: a longer value that cuts down to the present text
    // counts as no change, so the caret stays and no handler runs.
    if (next == text_) {
        return;
    }
    text_ = next;
    caret_ = anchor_ = static_cast<int>(Utf8::Decode(text_).size());
    if (notify) {
        Notify();
    }
}

void InputField::Notify() {
    // A handler that sets another text comes back here one level deeper. depth_ counts the runs
    // under way, so handlers that keep changing the text end at the bound instead of recursing
    // without end.
    if (depth_ >= Slider::kMaxNestedChanges) {
        Log::Error("InputField: value-changed handlers did not settle; nested change refused");
        return;
    }
    ++depth_;
    onValueChanged.Invoke(text_);
    --depth_;
}

bool InputField::isFocused() const {
    // Without a runtime nothing can hold the focus, so the answer is false.
    Runtime* rt = Runtime::CurrentOrNull();
    return rt != nullptr && rt->events().focused() == this;
}

bool InputField::allSelected() const {
    // The empty text is excluded because its caret and anchor, both 0, would otherwise pass as a
    // full selection.
    return !text_.empty() && std::min(caret_, anchor_) == 0 &&
           std::max(caret_, anchor_) == static_cast<int>(Utf8::Decode(text_).size());
}

std::string InputField::DisplayedText() const {
    if (composition_.empty()) {
        return text_;
    }
    // text_ itself stays as it is until the composition is committed. For "abcd" with anchor 1,
    // caret 3 and composition "x", the field shows "axd".
    const std::vector<char32_t> cps = Utf8::Decode(text_);
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    return Slice(cps, 0, from) + composition_ + Slice(cps, to, static_cast<int>(cps.size()));
}

void InputField::ReplaceSelection(const std::string& utf8) {
    const std::vector<char32_t> cps = Utf8::Decode(text_);
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    std::vector<char32_t> inserted = Utf8::Decode(utf8);
    if (characterLimit > 0) {
        const std::vector<char32_t> kept(cps.begin(), cps.begin() + from);
        const std::vector<char32_t> after(cps.begin() + to, cps.end());
        // The selected characters are about to go, so they take no room: with limit 5 and "bc"
        // selected in "abcde", 3 units are used and 2 may come in.
        const std::size_t used = Units(kept) + Units(after);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // The limit can be lowered below the present text's length; the subtraction is unsigned
        // and would then wrap to a huge room, hence the 0.
        inserted = Fitting(inserted, used < limit ? limit - used : 0);
    }
    std::vector<char32_t> next(cps.begin(), cps.begin() + from);
    next.insert(next.end(), inserted.begin(), inserted.end());
    next.insert(next.end(), cps.begin() + to, cps.end());
    const std::string nextText = Utf8::Encode(next);
    RestartBlink();
    // The caret is placed first: handlers that set another text move it to that text's end.
    // It moves past what was typed also when that was the very text it replaced.
    caret_ = anchor_ = from + static_cast<int>(inserted.size());
    if (nextText == text_) {
        return;
    }
    text_ = nextText;
    Notify();
}

void InputField::InsertText(const std::string& utf8) {
    if (!interactable) {
        return;
    }
    // Cleared before the text goes in, so a handler run by the change does not find the
    // composition still shown beside its committed text.
    composition_.clear();
    ReplaceSelection(utf8);
}

void InputField::SetComposition(const std::string& utf8) {
    if (!interactable) {
        return;
    }
    // Only what would fit is shown: what the limit refuses does not seem to be typed.
    const std::vector<char32_t> cps = Utf8::Decode(text_);
    std::vector<char32_t> composing = Utf8::Decode(utf8);
    if (characterLimit > 0) {
        const std::size_t selected = Units(std::vector<char32_t>(cps.begin() + std::min(caret_, anchor_),
                                                                 cps.begin() + std::max(caret_, anchor_)));
        // Committing will replace the selection, so its units count as free, as in
        // ReplaceSelection.
        const std::size_t used = Units(cps) - selected;
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        composing = Fitting(composing, used < limit ? limit - used : 0);
    }
    // An empty composition ends composing and gives the editing keys back to the field.
    composition_ = Utf8::Encode(composing);
    RestartBlink();
}

void InputField::Backspace() {
    // While composing, the input method edits its own composition.
    if (!interactable || !composition_.empty()) {
        return;
    }
    if (!hasSelection()) {
        if (caret_ == 0) {
            return;
        }
        // Selects the character before the caret and lets ReplaceSelection remove it: in "abc"
        // with the caret at 2, the anchor goes to 1, "b" is removed and the caret ends at 1.
        anchor_ = caret_ - 1;
    }
    ReplaceSelection("");
}

void InputField::Delete() {
    if (!interactable || !composition_.empty()) {
        return;
    }
    if (!hasSelection()) {
        if (caret_ >= static_cast<int>(Utf8::Decode(text_).size())) {
            return;
        }
        // The same towards the end: in "abc" with the caret at 1, the anchor goes to 2, "b" is
        // removed and the caret stays at 1.
        anchor_ = caret_ + 1;
    }
    ReplaceSelection("");
}

void InputField::SelectAll() {
    if (!interactable || !composition_.empty()) {
        return;
    }
    anchor_ = 0;
    caret_ = static_cast<int>(Utf8::Decode(text_).size());
    RestartBlink();
}

std::string InputField::SelectedText() const {
    const std::vector<char32_t> code = Utf8::Decode(text_);
    const int length = static_cast<int>(code.size());
    // The anchor may lie on either side of the caret, so the ends are ordered first, then held
    // within the text before they become iterators.
    const auto from = static_cast<std::ptrdiff_t>(std::clamp(std::min(caret_, anchor_), 0, length));
    const auto to = static_cast<std::ptrdiff_t>(std::clamp(std::max(caret_, anchor_), 0, length));
    return Utf8::Encode(std::vector<char32_t>(code.begin() + from, code.begin() + to));
}

void InputField::MoveCaret(CaretMove move, bool extendSelection) {
    if (!interactable || !composition_.empty()) {
        return;
    }
    const int length = static_cast<int>(Utf8::Decode(text_).size());
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    int next = caret_;
    switch (move) {
        case CaretMove::Left:
            // A selection collapses to its start before the caret moves on.
            next = !extendSelection && hasSelection() ? from : caret_ - 1;
            break;
        case CaretMove::Right:
            // A selection from 1 to 4 collapses to 4 without a further step, whichever end the
            // caret was at.
            next = !extendSelection && hasSelection() ? to : caret_ + 1;
            break;
        case CaretMove::Home:
            next = 0;
            break;
        case CaretMove::End:
            next = length;
            break;
    }
    // Left at the start and Right at the end leave the caret where it is.
    caret_ = std::clamp(next, 0, length);
    if (!extendSelection) {
        anchor_ = caret_;
    }
    RestartBlink();
}

void InputField::Submit() {
    if (!composition_.empty()) {
        return;  // Return belongs to the input method while it composes
    }
    // The focus is dropped before the handlers run, so a handler that focuses this field again
    // keeps that focus.
    if (isFocused()) {
        gameObject()->runtime().events().Focus(nullptr);
    }
    onSubmit.Invoke(text_);
}

int InputField::CharacterAt(float screenX) const {
    const std::vector<char32_t> cps = Utf8::Decode(text_);
    if (textComponent == nullptr || cps.empty()) {
        return static_cast<int>(cps.size());
    }
    const GameObject* o = textComponent->gameObject();
    const Rect r = textComponent->ScreenRect();
    // A box without width has no scale to convert by, and would divide by zero below.
    if (r.width <= 0.0f || o->size.x <= 0.0f) {
        return static_cast<int>(cps.size());
    }
    // From the left edge of the text box, in the text's own units.
    const float x = (screenX - r.x) * o->size.x / r.width;
    ITextMeasurer& measurer = gameObject()->runtime().textMeasurer();
    int best = 0;
    // Measures each prefix and keeps the nearest boundary. With prefix widths 10 and 20 and x =
    // 14, the distances are 14, 4 and 6, so the answer is 1; a tie stays with the earlier
    // boundary.
    float bestDistance = std::fabs(x);
    for (int i = 1; i <= static_cast<int>(cps.size()); ++i) {
        const float distance = std::fabs(measurer.Measure(Slice(cps, 0, i), textComponent->fontSize).x - x);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void InputField::OnPointerClick(const PointerEventData& e) {
    if (!interactable) {
        return;
    }
    // Read before the focus is taken; afterwards a first click could not be told from one in a
    // field already focused.
    const bool wasFocused = isFocused();
    gameObject()->runtime().events().Focus(this);
    if (!wasFocused && selectAllOnFocus) {
        anchor_ = 0;
        caret_ = static_cast<int>(Utf8::Decode(text_).size());
    } else {
        caret_ = anchor_ = CharacterAt(e.position.x);
    }
    RestartBlink();
}

// Starts the blink cycle anew, so the caret is visible right after an edit or a move.
void InputField::RestartBlink() {
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        blinkStart_ = rt->realtimeSinceStartup();
    }
}

void InputField::PlaceMarks() {
    const bool focused = isFocused() && textComponent != nullptr;
    const auto show = [](Image* mark, bool on) {
        if (mark != nullptr && mark->gameObject()->activeSelf() != on) {
            mark->gameObject()->SetActive(on);
        }
    };
    const bool composing = !composition_.empty();
    const double sinceEdit = gameObject()->runtime().realtimeSinceStartup() - blinkStart_;
    // One cycle lasts 1.06 s, shown in its first half: 0.8 s after an edit the caret is hidden, at
    // 1.2 s (0.14 into the next cycle) it is shown.
    const bool blinkOn = std::fmod(sinceEdit, 2.0 * kBlinkSeconds) < kBlinkSeconds;
    // While composing, the composition stands in the selection's place, so the caret shows even if
    // a selection exists.
    show(caret, focused && blinkOn && (composing || !hasSelection()));
    show(selectionHighlight, focused && !composing && hasSelection());
    show(compositionUnderline, focused && composing);
    // A field without the focus shows no marks: nothing to decode or measure.
    if (!focused) {
        return;
    }
    const std::string key = std::to_string(caret_) + ":" + std::to_string(anchor_) + ":" +
                            std::to_string(textComponent->fontSize) + ":" + text_ + "\n" + composition_;
    // Blinking alone leaves the key unchanged and stops here, which is why visibility is settled
    // above this return.
    if (key == placedFor_) {
        return;
    }
    placedFor_ = key;
    const std::vector<char32_t> cps = Utf8::Decode(text_);
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    // Marks are children of the text's parent, placed along the text's left edge.
    ITextMeasurer& measurer = gameObject()->runtime().textMeasurer();
    const int size = textComponent->fontSize;
    const GameObject* t = textComponent->gameObject();
    // The position refers to the pivot: at x = 50 with width 200 and pivot 0.5, the left edge is
    // at -50.
    const float left = t->localPosition.x - t->size.x * t->pivot.x;
    const auto widthOf = [&](const std::string& s) { return s.empty() ? 0.0f : measurer.Measure(s, size).x; };
    const float start = left + widthOf(Slice(cps, 0, from));
    const auto place = [&](Image* mark, float x0, float x1, float y, float height) {
        if (mark == nullptr) {
            return;
        }
        GameObject* m = mark->gameObject();
        // With this pivot a mark's position is its left edge at mid-height, so x0 and y can be
        // used as they are.
        m->pivot = Vec2(0.0f, 0.5f);
        m->localPosition = Vec3(x0, t->localPosition.y + y, m->localPosition.z);
        m->size = Vec2(std::max(x1 - x0, 1.0f), height);
    };
    // For size 40 the line is 46 high and the caret 2.8 wide; for size 20 the caret keeps the
    // least width, 2.
    const float lineHeight = static_cast<float>(size) * 1.15f;
    const float caretWidth = std::max(2.0f, static_cast<float>(size) * 0.07f);
    if (composing) {
        const float end = start + widthOf(composition_);
        place(compositionUnderline, start, end, -static_cast<float>(size) * 0.62f, caretWidth);
        // The caret is drawn after the composition, although caret_ still points into the
        // uncommitted text.
        place(caret, end, end + caretWidth, 0.0f, lineHeight);
    } else if (hasSelection()) {
        place(selectionHighlight, start, left + widthOf(Slice(cps, 0, to)), 0.0f, lineHeight);
    } else {
        place(caret, start, start + caretWidth, 0.0f, lineHeight);
    }
}

void InputField::Update() {
    if (textComponent != nullptr) {
        textComponent->text = DisplayedText();
    }
    if (placeholder != nullptr) {
        // A composition in an empty field hides the placeholder too, or the two would overlap.
        placeholder->gameObject()->SetActive(text_.empty() && composition_.empty());
    }
    PlaceMarks();
}

// Leaves no editing state behind: an uncommitted composition is dropped, the selection collapses
// to the caret and the focus is given up. The marks are separate objects, so each is hidden here.
void InputField::OnDisable() {
    composition_.clear();
    anchor_ = caret_;
    if (isFocused()) {
        gameObject()->runtime().events().Focus(nullptr);
    }
    const auto hide = [](Image* mark) {
        if (mark != nullptr) {
            mark->gameObject()->SetActive(false);
        }
    };
    hide(caret);
    hide(selectionHighlight);
    hide(compositionUnderline);
}

}  // namespace fry
