/*
 * Checks the quest popup and the mark on the quest button against the player record, using the
 * same managers, top bar and popup layer as the shop screen. Tests write quest index and progress
 * straight into the static record, open the popup with the button, claim the reward and read back
 * texts, sprites and the record. The popup redraws on opening and after a claim, while the mark is
 * updated by a component in fixed steps, so tests of the mark run a couple of frames first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "quests/QuestButtonNotificationManager.h"
#include "quests/QuestManager.h"
#include "quests/QuestPopup.h"
#include "scenes/PopupLayer.h"
#include "scenes/QuestPopupLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleScene.h"
#include "scenes/TopBar.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry::testing {
namespace {

using Q = QuestIndexEnum;

// The run's managers, the top bar and the popup layer with the quest popup, as the shop
// screen has them; everything is driven through the quest button and the popup's buttons.
class QuestPopupTest : public ::testing::Test {
  protected:
    // The order matters: the top bar is built with the popup manager, and binding the quest button
    // needs both of them. The build scope ends before the popup is looked up and the first frame
    // runs.
    void SetUp() override {
        Runtime& r = h.runtime();
        TitleScene::BuildManagers(r);
        {
            Runtime::BuildScope scope(r);
            GameObject* barCanvas = SceneKit::ScreenCanvas(r, "TopCanvas", 5);
            GameObject* popupCanvas = SceneKit::ScreenCanvas(r, "PopupCanvas", 10);
            PopupLayer::SlotBuilders builders;
            // The quest slot stays empty unless a builder is given, and the lookup of QuestPopup
            // below would then find nothing.
            builders.quest = &QuestPopupLayout::Build;
            popups = PopupLayer::Build(r, popupCanvas, builders);
            bar = TopBar::Build(r, barCanvas, popups);
            QuestPopupLayout::BindQuestButton(r, bar, popups);
        }
        popup = popups->popupObjects[static_cast<std::size_t>(objectIndex::questPopup)]
                    ->GetComponent<QuestPopup>();
        h.Step();
    }

    MainSave& save() { return SaveManager::PlayerData(); }

    // Waits a little longer than the animation before checking. The helper returns void because
    // ASSERT_TRUE needs that, and a failure leaves only the helper, not the calling test.
    void Open() {
        h.Click("QuestButton");
        h.StepSeconds(PopupManager::kAnimationSeconds + 0.1);
        ASSERT_TRUE(popups->IsOpen(objectIndex::questPopup));
    }
    void Close() {
        h.Click("QuestCloseButton");
        h.StepSeconds(PopupManager::kAnimationSeconds + 0.1);
        ASSERT_FALSE(popups->IsOpen(objectIndex::questPopup));
    }
    // Clicks whether or not the button is usable, so it also serves to show that a disabled button
    // does nothing.
    void Claim() { h.Click(popup->rewardButton->gameObject()); }

    // Compares terms, not translations, so the language plays no part. The text's object must
    // carry a Localize, as the result isn't checked for null.
    static std::string TermOf(const Text* t) { return t->gameObject()->GetComponent<Localize>()->term(); }
    // Requires the flag and the picture to agree. This isn't the opposite of ShowsDisabled: a
    // button that can be pressed but looks disabled fails both.
    bool Usable() const {
        return popup->rewardButton->interactable &&
               popup->rewardButton->targetGraphic->sprite == popup->enableSprite;
    }
    bool ShowsDisabled() const {
        return !popup->rewardButton->interactable &&
               popup->rewardButton->targetGraphic->sprite == popup->disableSprite;
    }

    // Declared first so that it outlives the plain pointers below, which refer to objects of its
    // runtime and own nothing.
    HeadlessRuntime h;
    PopupManager* popups = nullptr;
    TopBar::Parts bar;
    QuestPopup* popup = nullptr;
};

TEST_F(QuestPopupTest, TheCountAndBarShowProgressUpToTheGoal) {
    save().questIndex = 5;  // 10000 earned
    save().questProgress[Q::TotalRevenue] = 2500.5;
    Open();
    EXPECT_EQ(TermOf(popup->titleText), "QuestTitle5");
    EXPECT_EQ(TermOf(popup->contentText), "QuestContent5");
    EXPECT_EQ(popup->sliderCount->text, "2500.5 / 10000");
    // 2500.5 of 10000 is 0.25005: the bar shows the exact fraction, not a rounded percentage.
    EXPECT_FLOAT_EQ(popup->progressSlider->value(), 0.25005f);
    EXPECT_TRUE(ShowsDisabled());

    // The disabled button takes nothing.
    const double gold = save().gold;
    Claim();
    EXPECT_EQ(save().questIndex, 5);
    EXPECT_EQ(save().gold, gold);
    Close();

    // Progress beyond the goal is capped for display: 12000 reads as "10000 / 10000" and the bar
    // stops at 1. The popup is opened afresh to show the new progress.
    save().questProgress[Q::TotalRevenue] = 12000.0;
    Open();
    EXPECT_EQ(popup->sliderCount->text, "10000 / 10000");
    EXPECT_FLOAT_EQ(popup->progressSlider->value(), 1.0f);
    EXPECT_TRUE(Usable());

    // Taking it shows the next quest at once, still open.
    Claim();
    EXPECT_EQ(save().questIndex, 6);
    // gold was taken before the refused claim, so this also shows that the reward of 20000 was
    // paid exactly once.
    EXPECT_EQ(save().gold, gold + 20000.0);
    EXPECT_TRUE(popups->IsOpen(objectIndex::questPopup));
    EXPECT_EQ(TermOf(popup->titleText), "QuestTitle6");
    EXPECT_EQ(popup->sliderCount->text, "0 / 10");
    EXPECT_FLOAT_EQ(popup->progressSlider->value(), 0.0f);
    EXPECT_TRUE(ShowsDisabled());
}

TEST_F(QuestPopupTest, ANextQuestAlreadyClearedCanBeTakenAtOnce) {
    // Both quests are cleared in the record before the popup opens. Claiming 38 must judge 39 from
    // progress already made, "2 / 2", without waiting for a new event; 40 isn't cleared, so the
    // run of claims stops there.
    save().questIndex = 38;
    save().questProgress[Q::EarningLike] = 1300.0;
    save().questProgress[Q::EmployeeCount] = 2.0;
    Open();
    EXPECT_TRUE(Usable());
    Claim();
    EXPECT_EQ(save().questIndex, 39);
    EXPECT_EQ(TermOf(popup->titleText), "QuestTitle39");
    EXPECT_EQ(popup->sliderCount->text, "2 / 2");
    EXPECT_TRUE(Usable());
    Claim();
    EXPECT_EQ(save().questIndex, 40);
    EXPECT_TRUE(ShowsDisabled());
}

TEST_F(QuestPopupTest, TheRewardShowsItsIconOrTheBuffsName) {
    struct Case {
        int quest;
        bool crystal;
        bool money;
        const char* buffTerm;  // empty for an amount
        double amount;
    };
    // One quest for each way a reward is shown: crystals, money and the four buffs. For example,
    // quest 1 shows the money icon with 10000, while quest 10 hides both icons and names its buff
    // through the term fryingBuff14.
    const Case cases[] = {
        {0, true, false, "", 3},
        {1, false, true, "", 10000},
        {10, false, false, "fryingBuff14", 14},
        {18, false, false, "employeeBuff14", 14},
        {22, false, false, "likeBuff14", 14},
        {28, false, false, "priceBuff14", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        save().questIndex = c.quest;
        Open();
        EXPECT_EQ(popup->cristalImage->activeSelf(), c.crystal);
        EXPECT_EQ(popup->moneyImage->activeSelf(), c.money);
        // An empty term marks an amount. The amount text and the buff text exclude each other, so
        // exactly one of them may be active.
        const bool buff = std::string(c.buffTerm).size() > 0;
        EXPECT_EQ(popup->rewardCountText->gameObject()->activeSelf(), !buff);
        EXPECT_EQ(popup->buffRewardCountText->gameObject()->activeSelf(), buff);
        if (buff) {
            EXPECT_EQ(TermOf(popup->buffRewardCountText), c.buffTerm);
        } else {
            EXPECT_EQ(popup->rewardCountText->text, ToStringWithUnit::GetValueWithUnit(c.amount));
        }
        // The button reads the amount for every kind.
        EXPECT_EQ(popup->buttonText->text, ToStringWithUnit::GetValueWithUnit(c.amount));
        // Closing lets the next case open the popup again, which redraws it for the new quest
        // index.
        Close();
    }
}

TEST_F(QuestPopupTest, AfterTheLastRewardThePopupShowsTheEndAndTheMarkGoes) {
    save().questIndex = 48;
    save().questProgress[Q::ResearchLevel] = 6.0;
    h.Step(2);
    EXPECT_TRUE(bar.questMark->activeSelf());
    Open();
    EXPECT_TRUE(Usable());
    Claim();
    // 48 is the last quest, so 49 means the chain is finished and has no quest of its own to look
    // up.
    EXPECT_EQ(save().questIndex, 49);
    EXPECT_EQ(TermOf(popup->titleText), "QuestTitleEnd");
    EXPECT_EQ(TermOf(popup->contentText), "QuestContentEnd");
    // activeSelf reads only the object's own flag, which can be true under a hidden parent. What
    // the player really sees is checked below with activeInHierarchy.
    EXPECT_TRUE(popup->cristalImage->activeSelf());
    EXPECT_FALSE(popup->moneyImage->activeSelf());
    EXPECT_TRUE(ShowsDisabled());
    EXPECT_EQ(popup->buttonText->text, "0");
    // What is shown says the chain is done: no empty bar, no reward of 0 to claim.
    for (GameObject* part : popup->questParts) {
        EXPECT_FALSE(part->activeInHierarchy()) << part->name;
    }
    EXPECT_FALSE(popup->progressSlider->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->rewardButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(popup->endMark->activeInHierarchy());
    h.Step(2);
    EXPECT_FALSE(bar.questMark->activeSelf());

    // Opening it again shows the same end.
    Close();
    Open();
    EXPECT_EQ(TermOf(popup->titleText), "QuestTitleEnd");
    EXPECT_TRUE(ShowsDisabled());
}

TEST_F(QuestPopupTest, TheMarkFollowsTheRecordWithinOneFixedStep) {
    auto* mark = bar.quest->gameObject()->GetComponent<QuestButtonNotificationManager>();
    ASSERT_NE(mark, nullptr);
    h.Step(2);
    EXPECT_FALSE(mark->oneFrameStop);  // the first fixed step has passed
    EXPECT_FALSE(bar.questMark->activeSelf());

    // One fixed step (0.02 s) passes within two frames of 1/60 s.
    save().questProgress[Q::SetName] = 1.0;
    h.Step(2);
    EXPECT_TRUE(bar.questMark->activeSelf());

    // Also while the popup is open, and when the reward is taken there.
    Open();
    // Claims quest 0, cleared by the name. The next quest isn't cleared yet, so the mark goes out;
    // three raw chickens then clear it and light the mark again.
    Claim();
    h.Step(2);
    EXPECT_FALSE(bar.questMark->activeSelf());
    save().questProgress[Q::BuyRawChickenCount] = 3.0;
    h.Step(2);
    EXPECT_TRUE(bar.questMark->activeSelf());
}

TEST_F(QuestPopupTest, TheMarksFirstFixedStepDoesNothing) {
    save().questProgress[Q::SetName] = 1.0;
    GameObject* marked = nullptr;
    {
        Runtime::BuildScope scope(h.runtime());
        GameObject* button = h.runtime().CreateObject("OtherButton");
        marked = h.runtime().CreateObject("Mark", button);
        // Starts inactive, so if it turns active later, the component did it.
        marked->SetActive(false);
        button->AddComponent<QuestButtonNotificationManager>()->notificationObject = marked;
    }
    // 0.02 s of frames hold exactly one fixed step: the skipped one.
    h.Step(1);
    EXPECT_FALSE(marked->activeSelf());
    // Counting the frame from SetUp, the step before this brought the time to 2/60 s, past 0.02
    // but short of 0.04. Two more frames reach 4/60 s, about 0.067, which is enough for a fixed
    // step that isn't skipped.
    h.Step(2);
    EXPECT_TRUE(marked->activeSelf());
}

TEST_F(QuestPopupTest, TheQuestPopupPausesTheShopAndItsButtonsClick) {
    // Later counts are compared with this one, so sounds played during set-up don't matter.
    const int clicksBefore = h.audio().PlayCount("click");
    Open();
    EXPECT_EQ(popups->pauseTargetList.size(), 1u);
    EXPECT_EQ(h.audio().PlayCount("click"), clicksBefore + 1);
    Close();
    EXPECT_TRUE(popups->pauseTargetList.empty());
    EXPECT_EQ(h.audio().PlayCount("click"), clicksBefore + 2);
}

TEST_F(QuestPopupTest, EveryTermThePopupShowsHasATextInEveryLanguage) {
    std::vector<std::string> terms{
        "QuestTitleEnd", "QuestContentEnd", "employeeBuff14",         "fryingBuff14",
        "priceBuff14",   "likeBuff14",      "questPopupTitle",        "questRewardLabel",
        "questClaim",    "menuQuest",       "oilAutoManagementTitle", "oilAutoManagementContent"};
    // Runs to the last quest, 48, which adds 98 terms to the 12 above. A longer chain needs a
    // higher bound here, or its texts go unchecked.
    for (int q = 0; q <= 48; ++q) {
        terms.push_back("QuestTitle" + std::to_string(q));
        terms.push_back("QuestContent" + std::to_string(q));
    }
    const std::vector<std::string> languages = Localization::Languages();
    // Keeps the loops from passing with nothing to check if the language list comes back empty.
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& language : languages) {
        for (const std::string& term : terms) {
            // EXPECT rather than ASSERT, so a single run lists every missing text with its
            // language.
            EXPECT_TRUE(Localization::HasTerm(term, language)) << term << " in " << language;
        }
    }
}

}  // namespace
}  // namespace fry::testing
