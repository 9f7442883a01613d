/*
 * Exercises sliders, input fields, texts and the canvas on a headless runtime with simulated
 * pointer and keyboard input. The fixture makes one canvas, and the elements are created as its
 * children. Values change either through setters, which notify listeners inside the call, or
 * through input that is handled in a Step. Listeners record what they receive, so the tests can
 * check both the values and the order of the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

class UiElementsTest : public ::testing::Test {
  protected:
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
    // Built by a lambda that uses rt, so this member must be declared after it.
    GameObject* canvas = [this] {
        GameObject* c = rt.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        return c;
    }();
};

TEST_F(UiElementsTest, ASliderReportsOnlyRealChangesAlsoWhenCodeSetsIt) {
    GameObject* o = rt.CreateObject("slider", canvas);
    auto* s = o->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener(o, [&](float v) { seen.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    // 7 becomes 1, which is reported; setting 1 again is no change. Raising the minimum to 0.25
    // leaves the value at 1, and 0 then becomes 0.25, the third and last report.
    s->SetValue(7.0f);  // clamped to the maximum
    s->SetValue(1.0f);
    s->SetMinValue(0.25f);
    s->SetValue(0.0f);  // clamped to the new minimum
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.25f}));
}

TEST_F(UiElementsTest, SliderHandlersRunNestedAndTheOuterCallGoesOnAfterwards) {
    GameObject* o = rt.CreateObject("slider", canvas);
    auto* s = o->AddComponent<Slider>();
    std::vector<std::string> order;
    // Setting 0.9 calls the handler, which sets 0.5 and so calls itself once more. The inner call
    // runs to its end before the outer one goes on, and the slider keeps the inner value.
    s->onValueChanged.AddListener(o, [&](float v) {
        order.push_back("begin " + std::to_string(v).substr(0, 3));
        if (v > 0.75f) {
            s->SetValue(0.5f);  // snaps back, nested
        }
        order.push_back("end " + std::to_string(v).substr(0, 3));
    });
    s->SetValue(0.9f);
    EXPECT_EQ(order, (std::vector<std::string>{"begin 0.9", "begin 0.5", "end 0.5", "end 0.9"}));
    EXPECT_FLOAT_EQ(s->value(), 0.5f);
}

TEST_F(UiElementsTest, HandlersThatNeverAgreeAreStoppedInsteadOfOverflowingTheStack) {
    GameObject* o = rt.CreateObject("slider", canvas);
    auto* s = o->AddComponent<Slider>();
    // 0.9 leads to 0.2, that to 0.8, and that to 0.2 again, so each call is a real change and the
    // nesting has no natural end. The slider has to cut it off, and it logs an error when it does.
    s->onValueChanged.AddListener(o, [&](float v) { s->SetValue(v > 0.5f ? 0.2f : 0.8f); });
    const int errors = Log::ErrorCount();
    s->SetValue(0.9f);
    EXPECT_GT(Log::ErrorCount(), errors);
}

TEST_F(UiElementsTest, DraggingTheSliderSetsItsValueFromThePointer) {
    GameObject* o = rt.CreateObject("slider", canvas);
    o->size = Vec2(1000, 60);
    auto* s = o->AddComponent<Slider>();
    o->AddComponent<Image>();
    // The slider is 1000 wide and centred at x = 540, so it runs from 40 to 1040. The pointer at
    // 790 is 750 from the left end, which gives 0.75.
    h.PointerDown(Vec2(540 + 250, 960));
    h.Step();
    EXPECT_NEAR(s->value(), 0.75f, 1e-5);
    // The button is still down, so this is a drag. x = 0 lies left of the slider's edge at 40, and
    // the value stops at the minimum.
    h.PointerMove(Vec2(0, 960));
    h.Step();
    EXPECT_FLOAT_EQ(s->value(), 0.0f);
}

TEST_F(UiElementsTest, AnInputFieldTakesTypedTextOnceFocusedAndReportsChanges) {
    GameObject* o = rt.CreateObject("field", canvas);
    o->size = Vec2(600, 100);
    o->AddComponent<Image>();
    auto* field = o->AddComponent<InputField>();
    std::vector<std::string> seen;
    field->onValueChanged.AddListener(o, [&](const std::string& t) { seen.push_back(t); });
    h.Type("ignored");
    EXPECT_EQ(field->text(), "");
    h.Click(o);
    EXPECT_TRUE(field->isFocused());
    h.Type("치킨");
    // Backspace takes away a whole character, here three bytes of UTF-8, and not a single byte.
    rt.PushInput(InputEvent::KeyDown(KeyCode::Backspace));
    h.Step();
    field->SetText("치");  // same text: no event
    field->SetText("A");
    EXPECT_EQ(seen, (std::vector<std::string>{"치킨", "치", "A"}));
}

TEST_F(UiElementsTest, TheCharacterLimitCountsPlatformTextUnits) {
    GameObject* o = rt.CreateObject("field", canvas);
    auto* field = o->AddComponent<InputField>();
    field->characterLimit = 3;
    // Each of these syllables is three bytes in UTF-8 but one unit of UTF-16. A limit of 3 keeps
    // three of them, where a count of bytes would keep one.
    field->SetText("가나다라");
    EXPECT_EQ(field->text(), "가나다");
    field->SetText(std::string("a\xff", 2));  // invalid bytes are replaced, never kept
    // The bytes EF BF BD are the UTF-8 form of U+FFFD, the replacement character, which stands in
    // for the lone FF.
    EXPECT_EQ(field->text(), "a\xEF\xBF\xBD");
}

TEST_F(UiElementsTest, TextsAreMeasuredOnOneLine) {
    GameObject* o = rt.CreateObject("label", canvas);
    auto* text = o->AddComponent<Text>();
    text->fontSize = 40;
    text->text = "abcd";
    const Vec2 ascii = text->PreferredSize();
    text->text = "가나";
    const Vec2 hangul = text->PreferredSize();
    EXPECT_GT(ascii.x, 0.0f);
    // At size 40 each Hangul syllable is as wide as the font size, so two take 80. The height
    // depends on the line and not on the letters, so both texts share it.
    EXPECT_FLOAT_EQ(hangul.x, 80.0f);
    EXPECT_FLOAT_EQ(ascii.y, hangul.y);
}

TEST_F(UiElementsTest, ACanvasFitsTheScreenAtTheReferenceWidth) {
    EXPECT_EQ(canvas->position(), Vec3(540, 960, 0));
    rt.SetScreenSize(540, 960);
    // Half the reference width of 1080 gives a scale of 0.5. The centre moves to x = 270, and the
    // child's offset of 100 shrinks to 50 on the screen.
    EXPECT_FLOAT_EQ(canvas->lossyScale().x, 0.5f);
    GameObject* child = rt.CreateObject("child", canvas);
    child->localPosition = Vec3(100, 0, 0);
    EXPECT_FLOAT_EQ(child->position().x, 270.0f + 50.0f);
}

}  // namespace

namespace {

TEST_F(UiElementsTest, FocusingAFieldSelectsItsTextSoThatTypingReplacesIt) {
    GameObject* o = rt.CreateObject("field", canvas);
    o->size = Vec2(600, 100);
    o->AddComponent<Image>();
    auto* field = o->AddComponent<InputField>();
    field->SetText("1");
    h.Click(o);
    EXPECT_TRUE(field->allSelected());
    h.Type("5");
    EXPECT_EQ(field->text(), "5");
    h.Type("0");
    EXPECT_EQ(field->text(), "50");
    // Had this click selected the text again, the next key would have replaced 50 and left a
    // single 0.
    h.Click(o);  // a click on the focused field keeps the caret where it is
    h.Type("0");
    EXPECT_EQ(field->text(), "500");
    GameObject* elsewhere = rt.CreateObject("elsewhere", canvas);
    // The field is 100 high and sits at the centre, so an offset of 500 keeps this object clear of
    // it and the click takes the focus away.
    elsewhere->localPosition = Vec3(0, 500, 0);
    elsewhere->AddComponent<Image>();
    h.Click(elsewhere);
    EXPECT_FALSE(field->isFocused());
    h.Click(o);
    // Coming back to the field selected all of 500, so a single Backspace empties it.
    rt.PushInput(InputEvent::KeyDown(KeyCode::Backspace));
    h.Step();
    EXPECT_EQ(field->text(), "");
}

}  // namespace
