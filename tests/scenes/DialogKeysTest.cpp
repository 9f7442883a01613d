#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShopUiFixture.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputEvent.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/SaveManager.h"
#include "ui/FocusMark.h"
#include "ui/NamePopupScript.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

class DialogKeysTest : public ::testing::Test {
  protected:
    void Press(KeyCode key) {
        h.runtime().PushInput(InputEvent::KeyDown(key));
        h.runtime().PushInput(InputEvent::KeyUp(key));
        h.Step();
        ui.Settle();
    }
    // Tab, or with Shift held Shift+Tab.
    void PressTab(bool shift) {
        if (shift) {
            h.runtime().PushInput(InputEvent::KeyDown(KeyCode::Shift));
        }
        h.runtime().PushInput(InputEvent::KeyDown(KeyCode::Tab));
        h.runtime().PushInput(InputEvent::KeyUp(KeyCode::Tab));
        // Two frames: the keys are read in a fixed step, and a frame may hold none.
        h.Step(2);
        if (shift) {
            h.runtime().PushInput(InputEvent::KeyUp(KeyCode::Shift));
            h.Step();
        }
    }
    // Whether the whole of the object shows in the list's window.
    static bool Shows(const ScrollView* list, const GameObject* object) {
        const Rect window = Graphic::ScreenRectOf(list->gameObject());
        const Rect r = Graphic::ScreenRectOf(object);
        return r.y >= window.y - 0.5f && r.y + r.height <= window.y + window.height + 0.5f;
    }
    // The name of the control the mark is on ("" when it is hidden).
    std::string Marked() {
        const FocusMark* mark = ui.popups()->keyFocus.mark.get();
        if (mark == nullptr || !mark->gameObject()->activeSelf() || mark->target() == nullptr) {
            return "";
        }
        return mark->target()->name;
    }

    HeadlessRuntime h;
    testing::ShopUiFixture ui{h};
};

// Return answers the popup on top with its confirming button, Esc closes it as its cross or
// "No" would; a panel does not buy on Return. Tab walks the popup's buttons, left to right
// along a line and round at the ends, Shift+Tab backwards; the mark shows the button reached,
// and Return or Space presses it.
TEST_F(DialogKeysTest, KeysAnswerThePopupOnTopAsItsButtonsWould) {
    enum class Answer { None, Confirmed, Declined };
    struct Case {
        objectIndex slot;
        std::vector<std::string> keys;  // "Tab", "Shift+Tab", "Return", "Space", "Escape"
        std::string marked;             // where the mark is after the Tabs ("" hidden)
        bool stillOpen;
        Answer answer;
    };
    using enum objectIndex;
    const std::vector<Case> cases{
        {alertPopup, {"Return"}, "", false, Answer::Confirmed},
        {alertPopup, {"Escape"}, "", false, Answer::Confirmed},
        {selectAlertPopup, {"Return"}, "", false, Answer::Confirmed},
        {selectAlertPopup, {"Escape"}, "", false, Answer::Declined},
        {settingPopup, {"Escape"}, "", false, Answer::None},
        {settingPopup, {"Return"}, "", true, Answer::None},
        {newChickenPopup, {"Escape"}, "", false, Answer::None},
        {newChickenPopup, {"Return"}, "", true, Answer::None},
        // Space presses only a button Tab reached.
        {selectAlertPopup, {"Space"}, "", true, Answer::None},
        {selectAlertPopup, {"Tab"}, "YesButton", true, Answer::None},
        {selectAlertPopup, {"Tab", "Tab"}, "NoButton", true, Answer::None},
        {selectAlertPopup, {"Tab", "Tab", "Tab"}, "YesButton", true, Answer::None},
        {selectAlertPopup, {"Shift+Tab"}, "NoButton", true, Answer::None},
        {selectAlertPopup, {"Tab", "Shift+Tab"}, "NoButton", true, Answer::None},
        {selectAlertPopup, {"Tab", "Tab", "Return"}, "NoButton", false, Answer::Declined},
        {selectAlertPopup, {"Tab", "Tab", "Space"}, "NoButton", false, Answer::Declined},
        {selectAlertPopup, {"Shift+Tab", "Shift+Tab", "Space"}, "YesButton", false, Answer::Confirmed},
        {alertPopup, {"Tab", "Tab"}, "OkButton", true, Answer::None},
        {alertPopup, {"Tab", "Space"}, "OkButton", false, Answer::Confirmed},
    };
    SaveManager::PlayerData().shopName = "Fry";
    // With chicken bought, the purchase's cross just closes it (else it asks first).
    SaveManager::PlayerData().rawChicken = 10.0;
    const std::map<std::string, KeyCode> keys{
        {"Return", KeyCode::Return}, {"Space", KeyCode::Space}, {"Escape", KeyCode::Escape}};
    for (const Case& c : cases) {
        std::string label = std::to_string(static_cast<int>(c.slot));
        for (const std::string& key : c.keys) {
            label += " " + key;
        }
        Answer answer = Answer::None;
        PopupManager* popups = ui.popups();
        GameObject* owner = h.runtime().CreateObject("Asker");
        popups->Popup(c.slot, {"alert", "nameNotValid"}, true,
                      Action::Bind(owner, [&answer] { answer = Answer::Confirmed; }),
                      Action::Bind(owner, [&answer] { answer = Answer::Declined; }));
        ui.Settle();
        EXPECT_EQ(Marked(), "") << label;
        for (const std::string& key : c.keys) {
            if (key == "Tab" || key == "Shift+Tab") {
                PressTab(key == "Shift+Tab");
                continue;
            }
            EXPECT_EQ(Marked(), c.marked) << label;
            Press(keys.at(key));
        }
        if (c.stillOpen) {
            EXPECT_EQ(Marked(), c.marked) << label;
        }
        EXPECT_EQ(ui.IsOpen(c.slot), c.stillOpen) << label;
        EXPECT_EQ(answer, c.answer) << label;
        // Nothing else opened: Esc with a popup open does not ask to quit.
        EXPECT_EQ(popups->PopupActiveCount(), c.stillOpen ? 1 : 0) << label;
        if (c.stillOpen) {
            popups->HidePopup(c.slot, false);
        }
        ui.Settle();
        // The popup gone, its mark is gone too.
        EXPECT_EQ(Marked(), "") << label;
        h.runtime().Destroy(owner);
        h.Step();
    }
}

// Esc closes the top one of two, and asks to quit only when none is open.
TEST_F(DialogKeysTest, EscClosesOnlyThePopupOnTopAndAsksToQuitWithNoneOpen) {
    SaveManager::PlayerData().shopName = "Fry";
    ui.popups()->PopupWithPause(objectIndex::settingPopup);
    ui.Settle();
    ui.popups()->Popup(objectIndex::alertPopup, {"alert", "nameNotValid"});
    ui.Settle();
    Press(KeyCode::Escape);
    EXPECT_FALSE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(ui.IsOpen(objectIndex::settingPopup));
    Press(KeyCode::Escape);
    EXPECT_EQ(ui.popups()->PopupActiveCount(), 0);
    Press(KeyCode::Escape);
    EXPECT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
    Press(KeyCode::Escape);
    EXPECT_EQ(ui.popups()->PopupActiveCount(), 0);
    EXPECT_EQ(h.platform().quitCount, 0);
}

// A notice over the name popup takes the keys; once it is answered the name field has its
// focus back and goes on taking the typed text.
TEST_F(DialogKeysTest, TheNameFieldKeepsItsFocusAfterANotice) {
    Localization::SetLanguage("en");
    ui.popups()->Popup(objectIndex::namePopup);
    ui.Settle();
    InputField* field = ui.Slot(objectIndex::namePopup)->GetComponent<NamePopupScript>()->targetInput;
    ui.TypeInto(field, "");
    // An empty name is refused with a notice.
    ui.ClickIn(objectIndex::namePopup, "Frame/NameConfirmButton");
    ui.Settle();
    ASSERT_TRUE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(h.runtime().events().focused(), nullptr);
    Press(KeyCode::Return);
    EXPECT_FALSE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(h.runtime().events().focused(), field);
    h.Type("Fry");
    EXPECT_NE(field->text().find("Fry"), std::string::npos) << field->text();
    Localization::SetLanguage("ko");
}

// In the name popup Tab goes from the field to its button and back: the field reached takes
// the typing again, the button reached confirms on Return.
TEST_F(DialogKeysTest, TabMovesTheTypingBetweenTheNameFieldAndItsButton) {
    Localization::SetLanguage("en");
    ui.popups()->Popup(objectIndex::namePopup);
    ui.Settle();
    InputField* field = ui.Slot(objectIndex::namePopup)->GetComponent<NamePopupScript>()->targetInput;
    ui.TypeInto(field, "Fry");
    ASSERT_EQ(h.runtime().events().focused(), field);
    PressTab(false);
    EXPECT_EQ(Marked(), "NameConfirmButton");
    EXPECT_EQ(h.runtime().events().focused(), nullptr);
    PressTab(true);
    EXPECT_EQ(Marked(), "NameInput");
    EXPECT_EQ(h.runtime().events().focused(), field);
    h.Type("x");
    EXPECT_EQ(field->text(), "Fryx");
    PressTab(false);
    // Return on the button reached asks whether the name is the one.
    Press(KeyCode::Return);
    EXPECT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
    Localization::SetLanguage("ko");
}

// Only the popup on top is walked; a list scrolls to show the control reached; a pointer
// press takes the mark away and Return goes back to the popup's own button.
TEST_F(DialogKeysTest, TabStaysInThePopupOnTopScrollsItsListAndGivesWayToThePointer) {
    SaveManager::PlayerData().shopName = "Fry";
    PopupManager* popups = ui.popups();
    popups->PopupWithPause(objectIndex::settingPopup);
    ui.Settle();
    auto* list =
        ui.Slot(objectIndex::settingPopup)->FindChild("Frame/SettingList")->GetComponent<ScrollView>();
    ASSERT_GT(list->maxOffset(), 0.0f);
    // Backwards from nothing: the last control, at the bottom of the list.
    GameObject* last =
        ui.Slot(objectIndex::settingPopup)->FindChild("Frame/SettingList/Content/NewGameRow/NewGameButton");
    ASSERT_FALSE(Shows(list, last));
    PressTab(true);
    EXPECT_EQ(Marked(), "NewGameButton");
    EXPECT_TRUE(Shows(list, last));
    // Forwards round the end: the cross at the top, then the first of the list.
    PressTab(false);
    EXPECT_EQ(Marked(), "CloseButton");
    PressTab(false);
    EXPECT_EQ(Marked(), "KoreanButton");
    EXPECT_TRUE(Shows(list, ui.popups()->keyFocus.mark->target()));
    // Scrolled down by the wheel, the list comes back up when Tab reaches the first again.
    list->SetOffset(list->maxOffset());
    PressTab(true);
    PressTab(false);
    EXPECT_EQ(Marked(), "KoreanButton");
    EXPECT_TRUE(Shows(list, ui.popups()->keyFocus.mark->target()));

    popups->Popup(objectIndex::alertPopup, {"alert", "nameNotValid"});
    ui.Settle();
    EXPECT_EQ(Marked(), "");
    for (int i = 0; i < 3; ++i) {
        PressTab(i % 2 == 1);
        EXPECT_EQ(Marked(), "OkButton");
    }
    // A press of the pointer anywhere: the keyboard's choice is forgotten.
    h.runtime().PushInput(InputEvent::PointerDown({1.0f, 1.0f}));
    h.Step();
    h.runtime().PushInput(InputEvent::PointerUp({1.0f, 1.0f}));
    h.Step();
    EXPECT_EQ(Marked(), "");
    EXPECT_TRUE(ui.IsOpen(objectIndex::alertPopup));
    Press(KeyCode::Return);
    EXPECT_FALSE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(ui.IsOpen(objectIndex::settingPopup));
    EXPECT_EQ(Marked(), "");
}

}  // namespace
}  // namespace fry
