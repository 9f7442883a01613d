#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopUiFixture.h"
#include "engine/EventSystem.h"
#include "engine/InputEvent.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/SaveManager.h"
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

    HeadlessRuntime h;
    testing::ShopUiFixture ui{h};
};

// Return answers the popup on top with its confirming button, Esc closes it as its cross or
// "No" would; a panel does not buy on Return.
TEST_F(DialogKeysTest, ReturnAndEscAnswerThePopupOnTopAsItsButtonsWould) {
    enum class Answer { None, Confirmed, Declined };
    struct Case {
        objectIndex slot;
        KeyCode key;
        bool stillOpen;
        Answer answer;
    };
    const std::vector<Case> cases{
        {objectIndex::alertPopup, KeyCode::Return, false, Answer::Confirmed},
        {objectIndex::alertPopup, KeyCode::Escape, false, Answer::Confirmed},
        {objectIndex::selectAlertPopup, KeyCode::Return, false, Answer::Confirmed},
        {objectIndex::selectAlertPopup, KeyCode::Escape, false, Answer::Declined},
        {objectIndex::settingPopup, KeyCode::Escape, false, Answer::None},
        {objectIndex::settingPopup, KeyCode::Return, true, Answer::None},
        {objectIndex::newChickenPopup, KeyCode::Escape, false, Answer::None},
        {objectIndex::newChickenPopup, KeyCode::Return, true, Answer::None},
    };
    SaveManager::PlayerData().shopName = "Fry";
    // With chicken bought, the purchase's cross just closes it (else it asks first).
    SaveManager::PlayerData().rawChicken = 10.0;
    for (const Case& c : cases) {
        const std::string label =
            std::to_string(static_cast<int>(c.slot)) + " key " + std::to_string(static_cast<int>(c.key));
        Answer answer = Answer::None;
        PopupManager* popups = ui.popups();
        GameObject* owner = h.runtime().CreateObject("Asker");
        popups->Popup(c.slot, {"alert", "nameNotValid"}, true,
                      Action::Bind(owner, [&answer] { answer = Answer::Confirmed; }),
                      Action::Bind(owner, [&answer] { answer = Answer::Declined; }));
        ui.Settle();
        Press(c.key);
        EXPECT_EQ(ui.IsOpen(c.slot), c.stillOpen) << label;
        EXPECT_EQ(answer, c.answer) << label;
        // Nothing else opened: Esc with a popup open does not ask to quit.
        EXPECT_EQ(popups->PopupActiveCount(), c.stillOpen ? 1 : 0) << label;
        if (c.stillOpen) {
            popups->HidePopup(c.slot, false);
            ui.Settle();
        }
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

}  // namespace
}  // namespace fry
