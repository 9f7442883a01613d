#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"

namespace fry {
namespace {

// A field as the scenes make it: its text left-aligned in a 600x100 box, with the marks.
class InputFieldTest : public ::testing::Test {
  protected:
    InputFieldTest() {
        GameObject* canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = rt.CreateObject("Field", canvas);
        o->size = Vec2(600, 100);
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        field->selectionHighlight = Mark(o, "Selection");
        GameObject* text = rt.CreateObject("Text", o);
        text->size = Vec2(560, 100);
        field->textComponent = text->AddComponent<Text>();
        field->textComponent->alignment = TextAnchor::MiddleLeft;
        field->textComponent->fontSize = 40;
        field->caret = Mark(o, "Caret");
        field->compositionUnderline = Mark(o, "CompositionLine");
        field->onValueChanged.AddListener(o, [this](const std::string& t) { changes.push_back(t); });
        field->onSubmit.AddListener(o, [this](const std::string& t) { submitted.push_back(t); });
        h.Step();
    }

    Image* Mark(GameObject* parent, const std::string& name) {
        GameObject* o = rt.CreateObject(name, parent);
        o->SetActive(false);
        return o->AddComponent<Image>();
    }

    void Key(KeyCode key) {
        rt.PushInput(InputEvent::KeyDown(key));
        rt.PushInput(InputEvent::KeyUp(key));
    }

    // Plays steps separated by spaces: click (on the field's centre), at:N (a click N
    // pixels from the text's left edge), type:TEXT, compose:TEXT, and the keys bs, del,
    // left, right, home, end, ret; S- in front holds Shift for the key.
    void Play(const std::string& steps) {
        std::istringstream in(steps);
        std::string step;
        while (in >> step) {
            const bool shift = step.rfind("S-", 0) == 0;
            const std::string key = shift ? step.substr(2) : step;
            if (shift) {
                rt.PushInput(InputEvent::KeyDown(KeyCode::Shift));
            }
            if (key == "click") {
                h.Click(field->gameObject());
            } else if (key.rfind("at:", 0) == 0) {
                // The field's box starts at 240 on the 1080 screen, its text 20 further in.
                const float x = 260.0f + std::stof(key.substr(3));
                h.PointerDown({x, 960.0f});
                h.Step();
                h.PointerUp({x, 960.0f});
            } else if (key.rfind("type:", 0) == 0) {
                rt.PushInput(InputEvent::Text(key.substr(5)));
            } else if (key.rfind("compose:", 0) == 0) {
                rt.PushInput(InputEvent::Editing(key.substr(8)));
            } else if (key == "bs") {
                Key(KeyCode::Backspace);
            } else if (key == "del") {
                Key(KeyCode::Delete);
            } else if (key == "left") {
                Key(KeyCode::Left);
            } else if (key == "right") {
                Key(KeyCode::Right);
            } else if (key == "home") {
                Key(KeyCode::Home);
            } else if (key == "end") {
                Key(KeyCode::End);
            } else if (key == "ret") {
                Key(KeyCode::Return);
            } else {
                FAIL() << "unknown step " << step;
            }
            if (shift) {
                rt.PushInput(InputEvent::KeyUp(KeyCode::Shift));
            }
            h.Step();
        }
    }

    HeadlessRuntime h;
    Runtime& rt = h.runtime();
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

// Editing as in any desktop program, key by key.
TEST_F(InputFieldTest, KeySequencesEditAroundTheCaret) {
    struct Case {
        const char* start;
        int limit;
        const char* steps;
        const char* text;
        int caret;
        int anchor;
    };
    const Case cases[] = {
        // A first click selects everything: typing replaces it (the purchase count's 1).
        {"1", 0, "click type:5", "5", 1, 1},
        {"1", 0, "click bs type:5", "5", 1, 1},
        {"1", 0, "click del type:5", "5", 1, 1},
        {"14", 0, "click bs bs type:5", "5", 1, 1},
        {"", 0, "click type:15", "15", 2, 2},
        // Typing the very text that was selected still moves the caret past it.
        {"1", 0, "click type:1 type:2", "12", 2, 2},
        {"ab", 0, "click type:ab type:c", "abc", 3, 3},
        // The caret keys collapse the selection first, then move.
        {"abc", 0, "click left", "abc", 0, 0},
        {"abc", 0, "click right", "abc", 3, 3},
        {"abc", 0, "click home type:x", "xabc", 1, 1},
        {"abc", 0, "click left right type:x", "axbc", 2, 2},
        {"abc", 0, "click end left left bs", "bc", 0, 0},
        {"abc", 0, "click home del", "bc", 0, 0},
        {"abc", 0, "click end del", "abc", 3, 3},
        {"abc", 0, "click home bs", "abc", 0, 0},
        {"abc", 0, "click home right right right right", "abc", 3, 3},
        // Shift stretches the selection from where it began; typing or deleting takes it.
        {"abcd", 0, "click home S-right S-right", "abcd", 2, 0},
        {"abcd", 0, "click home S-right S-right type:X", "Xcd", 1, 1},
        {"abcd", 0, "click end S-left S-left del", "ab", 2, 2},
        {"abcd", 0, "click end S-home", "abcd", 0, 4},
        {"abcd", 0, "click end S-home S-end", "abcd", 4, 4},
        {"abcd", 0, "click home S-right S-right S-left", "abcd", 1, 0},
        {"abcd", 0, "click home S-end left", "abcd", 0, 0},
        // Whole Hangul syllables: one step each.
        {"치킨집", 0, "click end left bs", "치집", 1, 1},
        {"치킨집", 0, "click home right del", "치집", 1, 1},
        // A click in the focused field puts the caret at the nearest character (40 each).
        {"가나다라", 0, "click at:85", "가나다라", 2, 2},
        {"가나다라", 0, "click at:61 type:X", "가나X다라", 3, 3},
        {"가나다라", 0, "click at:500 bs", "가나다", 3, 3},
        {"가나다라", 0, "click at:0 del", "나다라", 0, 0},
        // The limit holds while typing: what has no room is not taken, wherever the caret is.
        {"", 12, "click type:abcdefghijkl type:m", "abcdefghijkl", 12, 12},
        {"", 12, "click type:abcdefghijklmno", "abcdefghijkl", 12, 12},
        {"abcdefghijkl", 12, "click home right type:X", "abcdefghijkl", 1, 1},
        {"abcdefghijkl", 12, "click home S-right type:XY", "Xbcdefghijkl", 1, 1},
        {"가나다라마바사아자차카", 12, "click end type:타파", "가나다라마바사아자차카타", 12, 12},
        // A composition sits at the caret in place of the selection until it is committed;
        // meanwhile the editing keys are the input method's.
        {"치집", 0, "click home right compose:킨 bs left", "치집", 1, 1},
        {"치집", 0, "click home right compose:킨 type:킨", "치킨집", 2, 2},
        {"abc", 0, "click compose:가 type:가", "가", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " | " + c.steps);
        rt.events().Focus(nullptr);
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify("");
        field->SetTextWithoutNotify(c.start);
        h.Step();
        Play(c.steps);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretPosition(), c.caret);
        EXPECT_EQ(field->selectionAnchor(), c.anchor);
    }
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretUnderlinedAndOnlyWhatFits) {
    field->SetTextWithoutNotify("치집");
    Play("click home right compose:킨");
    EXPECT_EQ(field->textComponent->text, "치킨집");
    EXPECT_EQ(field->text(), "치집");
    ASSERT_TRUE(field->compositionUnderline->gameObject()->activeSelf());
    // Under the composed syllable: from 40 (after 치) to 80, measured from the text's left edge.
    const GameObject* line = field->compositionUnderline->gameObject();
    EXPECT_FLOAT_EQ(line->localPosition.x, -280.0f + 40.0f);
    EXPECT_FLOAT_EQ(line->size.x, 40.0f);
    EXPECT_TRUE(changes.empty());

    field->characterLimit = 2;
    Play("compose:킨");
    EXPECT_EQ(field->textComponent->text, "치집");
    EXPECT_FALSE(field->compositionUnderline->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, TheCaretBlinksWhereItIsAndTheSelectionLiesBehindTheSelectedText) {
    field->SetTextWithoutNotify("가나다");
    Play("click");
    // Everything selected: the highlight spans the text, no caret.
    const GameObject* sel = field->selectionHighlight->gameObject();
    ASSERT_TRUE(sel->activeSelf());
    EXPECT_FALSE(field->caret->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sel->localPosition.x, -280.0f);
    EXPECT_FLOAT_EQ(sel->size.x, 120.0f);

    Play("end left");
    EXPECT_FALSE(sel->activeSelf());
    const GameObject* caret = field->caret->gameObject();
    ASSERT_TRUE(caret->activeSelf());
    EXPECT_FLOAT_EQ(caret->localPosition.x, -280.0f + 80.0f);
    // It goes out and comes back, and every key shows it again at once.
    bool hidden = false;
    for (int frame = 0; frame < 70 && !hidden; ++frame) {
        h.Step();
        hidden = !caret->activeSelf();
    }
    EXPECT_TRUE(hidden);
    Play("left");
    EXPECT_TRUE(caret->activeSelf());
    EXPECT_FLOAT_EQ(caret->localPosition.x, -280.0f + 40.0f);

    // Out of focus, no marks at all.
    rt.events().Focus(nullptr);
    h.Step();
    EXPECT_FALSE(caret->activeSelf());
    EXPECT_FALSE(sel->activeSelf());
}

TEST_F(InputFieldTest, ReturnConfirmsLeavesTheFieldAndEachRealChangeIsReportedOnce) {
    Play("click type:ab left bs del");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "b", ""}));
    Play("type:Fry ret");
    EXPECT_EQ(submitted, std::vector<std::string>{"Fry"});
    EXPECT_FALSE(field->isFocused());
    // Keys reach only a focused field.
    Play("bs");
    EXPECT_EQ(field->text(), "Fry");
    // Return while composing is the input method's.
    Play("click compose:가 ret");
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_TRUE(field->isFocused());
}

// A handler that sets another text (the purchase count clamps to the limit) leaves the
// caret at the end of that text.
TEST_F(InputFieldTest, AHandlerThatRewritesTheTextLeavesTheCaretAtItsEnd) {
    field->onValueChanged.AddListener(field->gameObject(), [this](const std::string& t) {
        if (t.size() > 2) {
            field->SetText("14");
        }
    });
    Play("click type:1 type:2 home type:9");
    EXPECT_EQ(field->text(), "14");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(field->selectionAnchor(), 2);
}

}  // namespace
}  // namespace fry
