/*
 * Runs the shop's popup layer in a headless runtime and checks what the player would see, hear and
 * have saved. A test opens a slot through PopupManager or a button, lets frames pass with Settle,
 * presses buttons by their path inside the slot, then reads back open flags, texts, arguments and
 * probe counts. The game record and the language are reached through static calls on SaveManager
 * and Localization, so tests set them there and not through the popups. Naming, tutorial and
 * purchase form a chain in which one popup opens the next, while the notice and the yes/no
 * question serve several callers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShopUiFixture.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "management/ChickenBuyPopupScript.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "support/popups/PauseProbe.h"
#include "support/popups/ProbePopup.h"
#include "ui/MainPopupScript.h"
#include "ui/NamePopupScript.h"
#include "ui/OneWayPopupScript.h"
#include "ui/PopupFunctionCallScript.h"
#include "ui/PopupManager.h"
#include "ui/SettingPopupScript.h"
#include "ui/ShopPopup.h"
#include "ui/TutorialPopup.h"
#include "ui/TwoWayPopupScript.h"
#include "ui/objectIndex.h"

namespace fry {
namespace {

using testing::PauseProbe;
using testing::ShopUiFixture;
// A stand-in for an inner panel of a container.
using InnerPanel = testing::ProbePopup;

// Gives each test its own runtime and popup layer, with helpers that address a popup by slot and
// not by object name.
class PopupLayerTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the layer already exists when the language
    // changes to English.
    PopupLayerTest() { Localization::SetLanguage("en"); }
    // The language is static and outlives the fixture, so it is put back to Korean for whatever
    // test runs next.
    ~PopupLayerTest() override { Localization::SetLanguage("ko"); }

    std::string TextOf(objectIndex slot, const std::string& path) {
        GameObject* o = ui.Slot(slot)->FindChild(path);
        return o != nullptr && o->GetComponent<Text>() != nullptr ? o->GetComponent<Text>()->text : "<none>";
    }
    // These are the raw terms and values passed at opening, so a check on them does not depend on
    // the language. The slot must hold a PopupObjectParent, which not every slot does here.
    std::vector<std::string> ArgsOf(objectIndex slot) {
        return ui.Slot(slot)->GetComponent<PopupObjectParent>()->myArgs;
    }
    InputField* NameField() {
        return ui.Slot(objectIndex::namePopup)->GetComponent<NamePopupScript>()->targetInput;
    }
    // Counts begin when the probe is made, so call this before opening the popup whose pause is to
    // be counted.
    PauseProbe* MakeCounter() { return h.runtime().CreateObject("Shop")->AddComponent<PauseProbe>(); }
    void OpenName() {
        ui.popups()->Popup(objectIndex::namePopup);
        ui.Settle();
    }
    // Leaves a notice or the confirmation question open on top of the name popup. The caller must
    // dismiss it before submitting another name.
    void SubmitName(const std::string& name) {
        ui.TypeInto(NameField(), name);
        ui.ClickIn(objectIndex::namePopup, "Frame/NameConfirmButton");
        ui.Settle();
    }

    // Must stay declared before ui, which is built on a reference to it: members are constructed
    // in this order and destroyed in reverse.
    HeadlessRuntime h;
    ShopUiFixture ui{h};
};

// A slot at rest is both inactive and scaled to zero, and the back panel is at zero scale too,
// since nothing is open yet.
TEST_F(PopupLayerTest, BuildsEveryHiddenSlotWithItsPopupAndAnEmptyBackPanel) {
    PopupManager* m = ui.popups();
    ASSERT_EQ(m->popupObjects.size(), static_cast<std::size_t>(kObjectIndexCount));
    ASSERT_EQ(m->isPopupObjectsAreOpened.size(), static_cast<std::size_t>(kObjectIndexCount));
    for (const auto& slot : m->popupObjects) {
        // Asserted, not expected, because the next checks dereference the slot.
        ASSERT_NE(slot.get(), nullptr);
        EXPECT_FALSE(slot->activeSelf()) << slot->name;
        EXPECT_EQ(slot->localScale, Vec3(0, 0, 0)) << slot->name;
    }
    EXPECT_EQ(m->backPanel->localScale, Vec3(0, 0, 0));
    // The pointer argument carries only a type and is never dereferenced, which is why typed nulls
    // are passed in.
    const auto has = [&](objectIndex i, auto* probe) {
        using T = std::remove_pointer_t<decltype(probe)>;
        return ui.Slot(i)->GetComponent<T>() != nullptr;
    };
    EXPECT_TRUE(has(objectIndex::managementPopup, static_cast<MainPopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::settingPopup, static_cast<SettingPopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::shopPopup, static_cast<ShopPopup*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::namePopup, static_cast<NamePopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::newChickenPopup, static_cast<ChickenBuyPopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::selectAlertPopup, static_cast<TwoWayPopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::alertPopup, static_cast<OneWayPopupScript*>(nullptr)));
    EXPECT_TRUE(has(objectIndex::tutorialPopup, static_cast<TutorialPopup*>(nullptr)));
    // The containers' hooks go through their forwarders.
    EXPECT_NE(dynamic_cast<PopupFunctionCallScript*>(
                  ui.Slot(objectIndex::managementPopup)->GetComponent<PopupObjectParent>()),
              nullptr);
    // The slots others fill are empty here.
    EXPECT_EQ(ui.Slot(objectIndex::endOfMonthPopup)->GetComponent<PopupObjectParent>(), nullptr);
    EXPECT_EQ(ui.Slot(objectIndex::questPopup)->childCount(), 0);
}

// Uses no fixture because slot builders must be in the options before the layer is constructed.
TEST(PopupLayerSlotsTest, SlotBuildersFillTheirSlotsAndContainersForwardHooksToInnerPanels) {
    HeadlessRuntime h2;
    InnerPanel* inner = nullptr;
    bool receiptBuilt = false;
    ShopUiFixture::Options options;
    // A container's builder puts its tab under the content object and lists it in the forwarder's
    // targets, the list through which opening and closing reach the inner panel.
    options.slots.management = [&](const PopupLayer::SlotContext& c) {
        GameObject* tab = c.rt.CreateObject("ResearchTab", c.content);
        inner = tab->AddComponent<InnerPanel>();
        c.forward->targetObjects.emplace_back(tab);
    };
    // A slot that is not a container has no forwarder, and its content is the slot itself, so the
    // component goes straight onto the slot.
    options.slots.receipt = [&](const PopupLayer::SlotContext& c) {
        receiptBuilt = c.slot == c.content && c.forward == nullptr;
        c.slot->AddComponent<InnerPanel>();
    };
    ShopUiFixture ui2(h2, options);
    // The builders run while ui2 is being constructed, so the pointer must be set by now.
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(receiptBuilt);

    ui2.popups()->PopupWithPause(objectIndex::managementPopup, {"x"});
    // Checked before any Settle: the start hook and the arguments arrive during the opening call,
    // not after the animation.
    EXPECT_EQ(inner->starts, 1);
    EXPECT_EQ(inner->myArgs, std::vector<std::string>{"x"});
    ui2.Settle();
    ui2.ClickIn(objectIndex::managementPopup, "Frame/CloseButton");
    EXPECT_FALSE(ui2.IsOpen(objectIndex::managementPopup));
    EXPECT_EQ(inner->closes, 1);
    EXPECT_EQ(h2.audio().PlayCount("click"), 1);
}

// The first argument is the title term, the second the content term, and the third fills the
// {[value0]} mark in the translated content.
TEST_F(PopupLayerTest, NoticeShowsItsTermsAndValuesAndItsButtonRunsTheActionThenCloses) {
    int confirmed = 0;
    GameObject* owner = h.runtime().CreateObject("Owner");
    ui.popups()->Popup(objectIndex::alertPopup, {"saveUnreadableTitle", "saveUnreadableContent", "old.save"},
                       true, Action::Bind(owner, [&] { ++confirmed; }), Action());
    ui.Settle();
    EXPECT_EQ(TextOf(objectIndex::alertPopup, "Frame/Title"), Localization::Translate("saveUnreadableTitle"));
    const std::string content = TextOf(objectIndex::alertPopup, "Frame/Content");
    EXPECT_NE(content.find("old.save"), std::string::npos) << content;
    EXPECT_EQ(content.find("{[value0]}"), std::string::npos);
    // The back panel goes from zero to full scale while a popup is open.
    EXPECT_EQ(ui.popups()->backPanel->localScale, Vec3(1, 1, 1));

    ui.ClickIn(objectIndex::alertPopup, "Frame/OkButton");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(h.audio().PlayCount("click"), 1);
    // The open flag drops with the press, but the slot object is checked only after 0.6 seconds,
    // which leaves it time to finish hiding.
    h.StepSeconds(0.6);
    EXPECT_FALSE(ui.Slot(objectIndex::alertPopup)->activeSelf());
}

// Each button is pressed once on a freshly opened question. If each press ran both actions, both
// counts would end at 2 instead of 1.
TEST_F(PopupLayerTest, ConfirmationRunsOnlyTheChosenAction) {
    int yes = 0;
    int no = 0;
    GameObject* owner = h.runtime().CreateObject("Owner");
    for (const char* button : {"Frame/NoButton", "Frame/YesButton"}) {
        // The second round opens the question again right after the first one closed, with no
        // Settle between, so reopening must work while the slot may still be hiding.
        ui.popups()->Popup(objectIndex::selectAlertPopup, {"QuitMessage", "Quit"}, true,
                           Action::Bind(owner, [&] { ++yes; }), Action::Bind(owner, [&] { ++no; }));
        ui.Settle();
        ui.ClickIn(objectIndex::selectAlertPopup, button);
        EXPECT_FALSE(ui.IsOpen(objectIndex::selectAlertPopup));
    }
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
}

// A name needs 1 to 12 UTF-16 units. Twelve Hangul syllables pass although they take 36 bytes in
// UTF-8, so the limit is not a byte count.
TEST_F(PopupLayerTest, NameRulesCountUtf16UnitsAndAllowHangulLatinDigitsAndSpaces) {
    struct Case {
        const char* typed;
        const char* name;    // what the field takes: no more than 12 units
        const char* answer;  // the notice's content term, or "" for the confirmation
    };
    // The field cuts before the popup judges: 13 letters become 12 and are accepted. Eleven
    // letters plus the drumstick would be 13 units, so the whole character is dropped and the
    // remaining 11 letters pass. Spaces alone also count as a name.
    const Case cases[] = {
        {"", "", "nameNotValidByLength"},
        {"abcdefghijkl", "abcdefghijkl", ""},
        {"abcdefghijklm", "abcdefghijkl", ""},
        {"치킨집 Fry 1", "치킨집 Fry 1", ""},
        {"가나다라마바사아자차카타", "가나다라마바사아자차카타", ""},
        {"가나다라마바사아자차카타파", "가나다라마바사아자차카타", ""},
        {"ㄱㅏ", "ㄱㅏ", ""},
        {"   ", "   ", ""},
        {"Fry!", "Fry!", "nameNotValid"},
        {"치킨.", "치킨.", "nameNotValid"},
        {"カフェ", "カフェ", "nameNotValid"},
        // A drumstick: two UTF-16 units, not a letter; a twelfth unit has no room for it.
        {"\xF0\x9F\x8D\x97", "\xF0\x9F\x8D\x97", "nameNotValid"},
        {"abcdefghijk\xF0\x9F\x8D\x97", "abcdefghijk", ""},
    };
    // One opening serves all the cases, since neither a refusal nor a No closes the name popup.
    OpenName();
    for (const auto& c : cases) {
        SubmitName(c.typed);
        EXPECT_EQ(NameField()->text(), c.name) << c.typed;
        const bool notice = ui.IsOpen(objectIndex::alertPopup);
        const bool question = ui.IsOpen(objectIndex::selectAlertPopup);
        if (std::string(c.answer).empty()) {
            // Exactly one of the two popups may answer a submission.
            EXPECT_TRUE(question && !notice) << c.typed;
            if (question) {
                EXPECT_EQ(ArgsOf(objectIndex::selectAlertPopup),
                          (std::vector<std::string>{"isNameOk", "isNameOkContent", c.name}));
                // Answering No stores nothing, so the next case starts with an empty shop name
                // again.
                ui.ClickIn(objectIndex::selectAlertPopup, "Frame/NoButton");
            }
        } else {
            EXPECT_TRUE(notice && !question) << c.typed;
            if (notice) {
                EXPECT_EQ(ArgsOf(objectIndex::alertPopup), (std::vector<std::string>{"alert", c.answer}))
                    << c.typed;
                ui.ClickIn(objectIndex::alertPopup, "Frame/OkButton");
            }
        }
        ui.Settle();
        EXPECT_TRUE(ui.IsOpen(objectIndex::namePopup)) << c.typed;
        EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), "") << c.typed;
    }
    // A name longer than the field takes, set by code, still meets the rule.
    NameField()->characterLimit = 0;
    NameField()->SetText("abcdefghijklm");
    ui.ClickIn(objectIndex::namePopup, "Frame/NameConfirmButton");
    ui.Settle();
    EXPECT_TRUE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(ArgsOf(objectIndex::alertPopup), (std::vector<std::string>{"alert", "nameNotValidByLength"}));
    ui.ClickIn(objectIndex::alertPopup, "Frame/OkButton");
    ui.Settle();
    // Nothing about naming pauses the game or clicks.
    EXPECT_TRUE(ui.popups()->pauseTargetList.empty());
}

// Yes does it all in one press: stores the name, sets the SetName quest progress to 1, writes the
// save file, closes the question and the name popup, and opens the tutorial.
TEST_F(PopupLayerTest, ConfirmingTheNameStoresItSavesAndMovesOnToThePausedTutorial) {
    PauseProbe* counter = MakeCounter();
    OpenName();
    SubmitName("치킨집");
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");

    const MainSave& record = SaveManager::PlayerData();
    EXPECT_EQ(std::string(record.shopName), "치킨집");
    EXPECT_DOUBLE_EQ(record.questProgress[QuestIndexEnum::SetName], 1.0);
    EXPECT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath()));
    EXPECT_FALSE(ui.IsOpen(objectIndex::namePopup));
    EXPECT_FALSE(ui.IsOpen(objectIndex::selectAlertPopup));
    EXPECT_TRUE(ui.IsOpen(objectIndex::tutorialPopup));
    // The name popup and the question do not pause, so this single pause belongs to the tutorial.
    EXPECT_EQ(counter->pauses, 1);
    EXPECT_EQ(ui.popups()->pauseTargetList, std::vector<int>{static_cast<int>(objectIndex::tutorialPopup)});
}

TEST_F(PopupLayerTest, ANameChangedWhileTheQuestionIsOpenMustStillPassTheRules) {
    OpenName();
    SubmitName("Fry");
    // The field is still reachable beside the question; the name changes under it.
    NameField()->SetText("Fry???");
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), "");
    EXPECT_TRUE(ui.IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(ArgsOf(objectIndex::alertPopup), (std::vector<std::string>{"alert", "nameNotValid"}));
    EXPECT_TRUE(ui.IsOpen(objectIndex::namePopup));
    EXPECT_FALSE(ui.IsOpen(objectIndex::tutorialPopup));
}

// Pages are numbered from 0 in terms and pictures but from 1 in the heading, so tutorial0 reads 1
// / 11 and tutorial10 reads 11 / 11.
TEST_F(PopupLayerTest, TutorialPagesCountToElevenAndTheLastPressOpensThePurchase) {
    PauseProbe* counter = MakeCounter();
    auto* tutorial = ui.Slot(objectIndex::tutorialPopup)->GetComponent<TutorialPopup>();
    tutorial->Popup();
    ui.Settle();
    const auto head = [&] { return TextOf(objectIndex::tutorialPopup, "Frame/Head"); };
    const auto page = [&] {
        return ui.Slot(objectIndex::tutorialPopup)->FindChild("Frame/Page")->GetComponent<Localize>()->term();
    };
    const auto label = [&] {
        return ui.Slot(objectIndex::tutorialPopup)
            ->FindChild("Frame/NextButton/Label")
            ->GetComponent<Localize>()
            ->term();
    };
    EXPECT_NE(head().find("( 1 / 11 )"), std::string::npos) << head();
    EXPECT_EQ(page(), "tutorial0");
    EXPECT_EQ(label(), "next");
    EXPECT_EQ(tutorial->targetImage->sprite.path(), "Tutorial/0");

    // Nine presses lead from tutorial0 to tutorial9. The tenth, below, reaches the last page,
    // where the label turns from next to exit.
    for (int press = 1; press <= 9; ++press) {
        ui.ClickIn(objectIndex::tutorialPopup, "Frame/NextButton");
        EXPECT_EQ(page(), "tutorial" + std::to_string(press));
        EXPECT_EQ(label(), "next");
    }
    ui.ClickIn(objectIndex::tutorialPopup, "Frame/NextButton");
    EXPECT_EQ(page(), "tutorial10");
    EXPECT_EQ(label(), "exit");
    EXPECT_NE(head().find("( 11 / 11 )"), std::string::npos) << head();
    EXPECT_EQ(tutorial->targetImage->sprite.path(), "Tutorial/10");
    EXPECT_EQ(h.audio().PlayCount("click"), 10);

    ui.ClickIn(objectIndex::tutorialPopup, "Frame/NextButton");
    EXPECT_FALSE(ui.IsOpen(objectIndex::tutorialPopup));
    EXPECT_TRUE(ui.IsOpen(objectIndex::newChickenPopup));
    // The purchase opened before the tutorial closed: paused throughout.
    EXPECT_EQ(counter->resumes, 0);
    // One pause for the tutorial and one for the purchase: a second pausing popup notifies again
    // although the game is already paused.
    EXPECT_EQ(counter->pauses, 2);

    // Opened again, it starts over on page one with its usual label.
    ui.popups()->HidePopup(objectIndex::newChickenPopup, true);
    tutorial->Popup();
    EXPECT_EQ(page(), "tutorial0");
    EXPECT_EQ(label(), "next");
}

// Closing the tutorial opens the purchase only while isChickenBuy is false. With it set, nothing
// else holds the pause, so closing resumes the game.
TEST_F(PopupLayerTest, ClosingTheTutorialAfterBuyingOnlyClosesIt) {
    PauseProbe* counter = MakeCounter();
    SaveManager::PlayerData().isChickenBuy = true;
    auto* tutorial = ui.Slot(objectIndex::tutorialPopup)->GetComponent<TutorialPopup>();
    tutorial->Popup();
    tutorial->HidePopup();
    EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
    EXPECT_EQ(counter->resumes, 1);
}

// The volumes are put into the record before the popup opens, because the sliders take their
// values from it. Two different numbers show that the sliders are not mixed up.
TEST_F(PopupLayerTest, SettingsSlidersStartFromTheRecordAndMoveBothVolumesAtOnce) {
    MainSave& record = SaveManager::PlayerData();
    record.bgmMaxVolume = 0.7f;
    record.sfxMaxVolume = 0.3f;
    PauseProbe* counter = MakeCounter();
    h.Click(ui.popups()->gameObject()->runtime().Find("SettingButton"));
    EXPECT_TRUE(ui.IsOpen(objectIndex::settingPopup));
    EXPECT_EQ(counter->pauses, 1);
    ui.Settle();
    auto* settings = ui.Slot(objectIndex::settingPopup)->GetComponent<SettingPopupScript>();
    EXPECT_FLOAT_EQ(settings->BGMSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(settings->SFXSlider->value(), 0.3f);

    // Press on the music slider at 40% of its width.
    const Rect r = settings->BGMSlider->GetComponent<Image>()->ScreenRect();
    const Vec2 at{r.x + r.width * 0.4f, r.y + r.height * 0.5f};
    h.PointerDown(at);
    // Each pointer event gets a frame of its own, so press and release are handled separately.
    h.Step();
    h.PointerUp(at);
    h.Step();
    // Moving the slider writes the current and the maximum music volume together and leaves the
    // effects volume alone.
    EXPECT_NEAR(record.bgmVolume, 0.4f, 1e-4);
    EXPECT_NEAR(record.bgmMaxVolume, 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(record.sfxVolume, 0.3f);
    // Applied at once: the music and the ambience.
    const AudioSource* music = h.runtime().Find("BGMManager")->GetComponent<AudioSource>();
    EXPECT_NEAR(music->volume(), 0.4f, 1e-4);
    // The wheel over a slider moves it a twentieth a notch, up away from the player.
    for (const auto& [notches, volume] :
         {std::pair{2.0f, 0.5f}, std::pair{-4.0f, 0.3f}, std::pair{-20.0f, 0.0f}}) {
        // The rounds build on each other: 0.4 plus 2 notches of 0.05 is 0.5, minus 4 notches is
        // 0.3, and minus 20 notches would be -0.7 but stops at 0.
        h.Wheel(at, notches);
        h.Step();
        EXPECT_NEAR(record.bgmVolume, volume, 1e-4) << notches;
    }
    // Beside the bar, where a finger's touch would still take the slider, the wheel scrolls
    // the list instead.
    auto* list =
        ui.Slot(objectIndex::settingPopup)->FindChild("Frame/SettingList")->GetComponent<ScrollView>();
    ASSERT_NE(list, nullptr);
    // The list needs something to scroll, or its offset could not grow below.
    ASSERT_GT(list->maxOffset(), 0.0f);
    const Rect touch = settings->BGMSlider->GetComponent<Image>()->TouchRect();
    ASSERT_GT(touch.height, r.height);
    // Halfway between the bottom of the bar and the bottom of its touch area. With a bar ending at
    // 120 and a touch area ending at 140, that is 130: outside the bar yet inside the touch area.
    const Vec2 beside{at.x, (r.y + r.height + touch.y + touch.height) * 0.5f};
    h.Wheel(beside, -1.0f);
    h.Step();
    EXPECT_NEAR(record.bgmVolume, 0.0f, 1e-4);
    EXPECT_GT(list->offset(), 0.0f);

    ui.ClickIn(objectIndex::settingPopup, "Frame/SettingList/Content/LanguageRow/EnglishButton");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    ui.ClickIn(objectIndex::settingPopup, "Frame/SettingList/Content/LanguageRow/KoreanButton");
    EXPECT_EQ(Localization::CurrentLanguage(), "ko");
    ui.ClickIn(objectIndex::settingPopup, "Frame/CloseButton");
    EXPECT_FALSE(ui.IsOpen(objectIndex::settingPopup));
    EXPECT_EQ(counter->resumes, 1);
}

// With no popup open, the back key opens the quit question. No only closes it, and a later back
// press asks again.
TEST_F(PopupLayerTest, BackKeyAsksToQuitAndYesSavesAndQuits) {
    SaveManager::PlayerData().shopName = "Fry";
    h.PressBack();
    h.Step();
    ASSERT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
    EXPECT_EQ(TextOf(objectIndex::selectAlertPopup, "Frame/Title"), Localization::Translate("QuitMessage"));
    ui.Settle();
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/NoButton");
    // The headless platform counts quit requests, so the test goes on after one.
    EXPECT_EQ(h.platform().quitCount, 0);
    ui.Settle();

    h.PressBack();
    h.Step();
    ui.Settle();
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    EXPECT_EQ(h.platform().quitCount, 1);
    ASSERT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath()));
}

// One back press does two things: it closes the popup opened with auto cancel and still raises the
// quit question.
TEST_F(PopupLayerTest, BackKeyClosesAnAutoCancelPopupAndAsksToQuitInTheSameStep) {
    ui.popups()->PopupWithPauseAndAutoCancel(objectIndex::settingPopup);
    ui.Settle();
    h.PressBack();
    h.Step();
    EXPECT_FALSE(ui.IsOpen(objectIndex::settingPopup));
    EXPECT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
}

TEST_F(PopupLayerTest, TheOpenPopupsCatchTouchesMeantForTheScreenBehind) {
    int clicks = 0;
    GameObject* owner = h.runtime().CreateObject("Owner");
    // The added counter shows whether the touch reached the button at all, and the later check on
    // the shop slot shows whether the button's usual popup opened.
    h.runtime().Find("ShopButton")->GetComponent<Button>()->onClick.Add(Action::Bind(owner, [&] {
        ++clicks;
    }));
    ui.popups()->Popup(objectIndex::alertPopup, {"alert", "nameNotValid"});
    ui.Settle();
    h.Click(h.runtime().Find("ShopButton"));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsOpen(objectIndex::shopPopup));
}

}  // namespace
}  // namespace fry
