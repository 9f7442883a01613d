/*
 * Tests the bar of counters on a headless runtime whose frames are stepped by hand. The tests
 * change the player's record, then read the texts, icons and positions that UiManager shows for
 * it. Counters follow the record when a frame is stepped, while the floating deltas appear at
 * once, as the record's operations report to the manager through the static
 * MainSave::deltaEffectSink. A delta comes from the object pool and returns there after about a
 * second, so several tests depend on how much time they step.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopUiFixture.h"
#include "core/ObjectPooler.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/UiManager.h"

namespace fry {
namespace {

using testing::ShopUiFixture;

class TopBarTest : public ::testing::Test {
  protected:
    UiManager* Ui() const { return UiManager::instance; }
    // The deltas out of the pool right now, under the manager's element.
    std::vector<GameObject*> Deltas() const {
        // Keeps the order of the children. The tests index into the result and expect it to follow
        // the order in which the deltas appeared.
        std::vector<GameObject*> out;
        for (const auto& c : Ui()->gameObject()->children()) {
            if (c->activeSelf() && c->name.rfind("UiPrefab", 0) == 0) {
                out.push_back(c.get());
            }
        }
        return out;
    }
    // The figure is on the first child; the icon's Image is on the delta itself.
    std::string DeltaText(GameObject* d) const { return d->GetChild(0)->GetComponent<Text>()->text; }

    // Has to stay above the fixture, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    HeadlessRuntime h;
    ShopUiFixture ui{h};
};

TEST_F(TopBarTest, CountersAndTheShopNameFollowTheRecordEveryFrame) {
    MainSave& record = SaveManager::PlayerData();
    record.AddGoldWithoutAccounting(1234567.0);
    record.crystal = 12;
    record.friedChicken = 3.0;
    record.rawChicken = 12345.0;
    record.likePoint = 250;
    record.shopName = "Fry Fry";
    h.Step();
    UiManager* u = Ui();
    // The 1,234,567 added above on top of the 100,000 that the record is expected to start with.
    EXPECT_EQ(u->goldText->text, ToStringWithUnit::GetValueForIndicator(1334567.0));
    EXPECT_EQ(u->crystalText->text, ToStringWithUnit::GetValueWithUnit(12));
    EXPECT_EQ(u->friedChickenText->text, ToStringWithUnit::GetValueWithUnit(3.0));
    EXPECT_EQ(u->rawChickenText->text, ToStringWithUnit::GetValueWithUnit(12345.0));
    EXPECT_EQ(u->likeText->text, ToStringWithUnit::GetValueWithUnit(250));
    EXPECT_EQ(h.Require("UserName")->GetComponent<Text>()->text, "Fry Fry");
    // A second change shows that the name is refreshed again and not just filled in once.
    record.shopName = "Other";
    h.Step();
    EXPECT_EQ(h.Require("UserName")->GetComponent<Text>()->text, "Other");
}

TEST_F(TopBarTest, AShopNameTextLeftUnsetIsFoundByNameAndShownFromTheNextFrame) {
    SaveManager::PlayerData().shopName = "Found";
    Text* named = h.Require("UserName")->GetComponent<Text>();
    Ui()->shopName = nullptr;
    named->text = "";
    // This frame only finds the text object again and leaves it empty; the next one writes the
    // name.
    h.Step();
    EXPECT_EQ(Ui()->shopName, named);
    EXPECT_EQ(named->text, "");
    h.Step();
    EXPECT_EQ(named->text, "Found");
}

TEST_F(TopBarTest, RecordOperationsFloatSignedDeltasUnderTheirCounters) {
    MainSave& record = SaveManager::PlayerData();
    // No frame is stepped before the deltas are read. The four changes are of different kinds, so
    // none joins another, and a change of zero still floats, as "+0".
    record.AddRawChicken(-3);
    record.AddCrystal(5);
    record.AddLikePoint(0);
    record.AddFriedChicken(1234.5);
    const auto deltas = Deltas();
    ASSERT_EQ(deltas.size(), 4u);
    struct Expect {
        float x;
        const char* text;
        const char* sprite;
    };
    // In the order of the calls above. All start at the same height, and the x places each under
    // its own counter.
    const Expect expected[] = {{-205.0f, "-3", "Icons/raw_chicken"},
                               {30.0f, "+5", "Icons/crystal"},
                               {260.0f, "+0", "Icons/like"},
                               {-450.0f, "+1,234", "Icons/fried_chicken"}};
    for (std::size_t i = 0; i < deltas.size(); ++i) {
        EXPECT_EQ(deltas[i]->localPosition, Vec3(expected[i].x, 685.0f, 0.0f));
        EXPECT_EQ(deltas[i]->localScale, Vec3(1, 1, 1));
        EXPECT_EQ(DeltaText(deltas[i]), expected[i].text);
        EXPECT_EQ(deltas[i]->GetComponent<Image>()->sprite.path(), expected[i].sprite);
        EXPECT_EQ(deltas[i]->GetComponent<Image>()->color, Color::White());
    }
    // Half of the way: 50 units down from 685, with icon and figure both at half opacity.
    h.StepSeconds(0.5);
    EXPECT_NEAR(deltas[0]->localPosition.y, 635.0f, 2.0f);
    EXPECT_NEAR(deltas[0]->GetComponent<Image>()->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(deltas[0]->GetChild(0)->GetComponent<Text>()->color.a, 0.5f, 0.02f);
    // 1.05 seconds in all, just past the life of a delta. The pointers taken earlier can still be
    // read, since the objects are switched off and moved under the pool's group, not destroyed.
    h.StepSeconds(0.55);
    // Back in the pool.
    EXPECT_TRUE(Deltas().empty());
    EXPECT_FALSE(deltas[0]->activeSelf());
    EXPECT_EQ(deltas[0]->parent()->name, std::string(ObjectPooler::kGroupName));
}

TEST_F(TopBarTest, ChangesOfOneKindThatComeTogetherJoinOneFigure) {
    MainSave& record = SaveManager::PlayerData();
    // Plenty for the 3,400 taken away below.
    record.rawChicken = 10000.0;
    // A late shop's frame: a hundred batches and sales of one kind at once.
    for (int i = 0; i < 100; ++i) {
        record.AddFriedChicken(34.0);
        record.AddRawChicken(-34.0);
    }
    // Joins the same figure although its sign differs: 100 * 34 - 400 = 3,000. Of the 201 changes
    // two started a figure, so 199 were joined.
    record.AddFriedChicken(-400.0);
    auto deltas = Deltas();
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(DeltaText(deltas[0]), "+3,000");
    EXPECT_EQ(DeltaText(deltas[1]), "-3,400");
    EXPECT_EQ(Ui()->joinedDeltas(), 199);
    // Within the first half second the figure keeps adding; after it a new one starts.
    h.StepSeconds(0.3);
    record.AddFriedChicken(34.0);
    EXPECT_EQ(Deltas().size(), 2u);
    EXPECT_EQ(DeltaText(deltas[0]), "+3,034");
    // Now 0.6 seconds after the figure began but only 0.3 after the last change joined it: joining
    // does not prolong the half second. The old figure is still floating, which makes three.
    h.StepSeconds(0.3);
    record.AddFriedChicken(34.0);
    deltas = Deltas();
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(DeltaText(deltas[2]), "+34");
    EXPECT_EQ(deltas[2]->localPosition, Vec3(UiManager::kDeltaX[0], UiManager::kDeltaStartY, 0.0f));
}

// A long change is shown as the counters show their amounts, with its unit, so that it stays
// readable beside the next counter; the smaller ones keep every digit.
TEST_F(TopBarTest, AChangeOfAMillionOrMoreFloatsWithItsUnit) {
    MainSave& record = SaveManager::PlayerData();
    // A stock far larger than the 2.5 million that one of the cases takes away.
    record.friedChicken = 1e15;
    struct Case {
        double change;
        const char* text;
    };
    // The first two lie on either side of the point where the unit sets in. The last shows that
    // the amount is cut and not rounded: 142.857 gives 142.8.
    const Case cases[] = {
        {999999.0, "+999,999"}, {1000000.0, "+1.0 m"}, {-2500000.0, "-2.5 m"}, {142857142848.0, "+142.8 A"}};
    for (const Case& c : cases) {
        record.AddFriedChicken(c.change);
        // The newest delta is the last child; the one before may still be floating, as 0.6 seconds
        // is less than its life.
        EXPECT_EQ(DeltaText(Deltas().back()), c.text) << c.change;
        // Past the time a next change would join this one.
        h.StepSeconds(0.6);
    }
}

TEST_F(TopBarTest, DeltasReuseThePooledObjects) {
    MainSave& record = SaveManager::PlayerData();
    record.AddCrystal(1);
    GameObject* first = Deltas().front();
    // Long enough for the first delta to fade out and go back to the pool.
    h.StepSeconds(1.1);
    record.AddCrystal(1);
    EXPECT_EQ(Deltas().front(), first);
    // The reused object must start afresh: "+1" and not a sum with its earlier figure, and full
    // colour although it had faded out.
    EXPECT_EQ(DeltaText(first), "+1");
    EXPECT_EQ(first->GetComponent<Image>()->color, Color::White());
}

TEST_F(TopBarTest, BuffIconsShowOnlyTheBuffsWithDaysLeft) {
    MainSave& record = SaveManager::PlayerData();
    // Zero and a negative number both count as no days left.
    record.buffLeftDays[0] = 0;
    record.buffLeftDays[1] = 7;
    record.buffLeftDays[2] = -1;
    record.buffLeftDays[3] = 2;
    Ui()->UpdateBuffs();
    EXPECT_FALSE(Ui()->buffObjects[0]->activeSelf());
    EXPECT_TRUE(Ui()->buffObjects[1]->activeSelf());
    EXPECT_EQ(Ui()->buffTexts[1]->text, "7");
    EXPECT_FALSE(Ui()->buffObjects[2]->activeSelf());
    EXPECT_EQ(Ui()->buffTexts[3]->text, "2");
}

TEST_F(TopBarTest, ButtonsOpenTheirPopupsWithPause) {
    h.Click(h.Require("ManagementButton"));
    EXPECT_TRUE(ui.IsOpen(objectIndex::managementPopup));
    // Opening the popup has put one entry on the pause list.
    EXPECT_EQ(ui.popups()->pauseTargetList.size(), 1u);
    ui.Settle();
    ui.ClickIn(objectIndex::managementPopup, "Frame/CloseButton");
    ui.Settle();
    h.Click(h.Require("ShopButton"));
    EXPECT_TRUE(ui.IsOpen(objectIndex::shopPopup));
    // One click each for opening the first popup, closing it and opening the second.
    EXPECT_EQ(h.audio().PlayCount("click"), 3);
    // The quest mark waits for the quests.
    EXPECT_NE(h.runtime().FindIncludingInactive("QuestMark"), nullptr);
    EXPECT_EQ(h.runtime().Find("QuestMark"), nullptr);
}

TEST(TopBarScreenTest, ATallScreenLiftsTheBarByNinetyUnits) {
    float normal = 0.0f;
    float tall = 0.0f;
    // Each height gets a runtime and a shop of its own, gone before the next is built, so the
    // position is read while they live.
    for (int height : {1920, 2340}) {
        HeadlessRuntime::Options options;
        options.screenHeight = height;
        HeadlessRuntime h(options);
        ShopUiFixture ui(h);
        (height == 1920 ? normal : tall) = UiManager::instance->topUi->localPosition.y;
    }
    EXPECT_FLOAT_EQ(tall - normal, 90.0f);
}

TEST(TopBarRecordHookTest, TheRecordShowsDeltasOnlyWhileTheManagerLives) {
    HeadlessRuntime h;
    ShopUiFixture ui(h);
    ASSERT_TRUE(static_cast<bool>(MainSave::deltaEffectSink));
    // The checks follow a stepped frame, by which time the manager must be gone and have taken its
    // hook out of the record.
    h.runtime().Destroy(UiManager::instance->gameObject());
    h.Step();
    EXPECT_EQ(UiManager::instance, nullptr);
    EXPECT_FALSE(static_cast<bool>(MainSave::deltaEffectSink));
    SaveManager::PlayerData().AddCrystal(3);  // nothing to show it, nothing breaks
    // The change itself still counts without anyone to show it.
    EXPECT_EQ(SaveManager::PlayerData().crystal, 3);
}

}  // namespace
}  // namespace fry
