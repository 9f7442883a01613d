#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "management/BuffTab.h"
#include "management/BuildingUpgradePopup.h"
#include "management/ChefPopupScript.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "rules/PromotionCommand.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

// The panels on bare objects, over a record that may hold values beyond the game's tables
// (an old or damaged save).
class TablesEdgeTest : public ::testing::Test {
  protected:
    // SaveManager takes ownership of the new record, which replaces the one left by the previous
    // test. Panels and tests then reach the same record through PlayerData().
    void SetUp() override {
        auto record = std::make_unique<MainSave>();
        record->Init();
        SaveManager::SetPlayerData(std::move(record));
    }
    MainSave& save() { return SaveManager::PlayerData(); }
    template <class T>
    T* Make(const char* name) {
        // The scope ends when the function returns, so the component is built before the caller
        // gets its pointer. The pointer is not owned by the test; the object belongs to the
        // runtime.
        Runtime::BuildScope scope(h.runtime());
        return h.runtime().CreateObject(name)->AddComponent<T>();
    }
    HeadlessRuntime h;
};

TEST_F(TablesEdgeTest, ACertainPromotionSucceedsOnEveryDrawIncludingTheTopOne) {
    for (const float draw : {0.0f, 50.0f, 99.99f, 100.0f}) {
        EXPECT_TRUE(PromotionCommand::Succeeds(100.0f, draw)) << draw;
    }
    EXPECT_TRUE(PromotionCommand::Succeeds(15.0f, 14.9f));
    EXPECT_FALSE(PromotionCommand::Succeeds(15.0f, 15.0f));
    EXPECT_FALSE(PromotionCommand::Succeeds(90.0f, 100.0f));
}

TEST_F(TablesEdgeTest, AChefBeyondThePromotionTableIsNotPromotedNorRaisedPastTheTop) {
    auto* chef = Make<ChefPopupScript>("Chef");
    chef->classUpPopup = h.runtime().CreateObject("ClassUp");
    // Hidden beforehand, so that an active popup after the call can only mean that the call opened
    // it.
    chef->classUpPopup->SetActive(false);
    save().chefMaxLevel = 100;
    save().chefLevel = 79;  // the top of class 7, which has no promotion row
    save().gold = 1e30;
    save().crystal = 1000000;
    chef->PopupStart();
    chef->CallClassUpgradePopup();
    EXPECT_FALSE(chef->classUpPopup->activeSelf());
    chef->ClassUpgrade();
    chef->ClassUpgradeCristal();
    EXPECT_EQ(save().chefLevel, 79);
    EXPECT_EQ(save().crystal, 1000000);
    EXPECT_EQ(save().gold, 1e30);

    // At the maximum level an ordinary upgrade is refused as well, whatever the gold.
    save().chefMaxLevel = 70;
    save().chefLevel = 70;
    chef->PopupStart();
    chef->Upgrade();
    EXPECT_EQ(save().chefLevel, 70);
    // The level step does not stand in for the promotion at the top of a class.
    save().chefLevel = 29;
    // PopupStart runs again after the record is changed directly, so the panel works from the new
    // level. Level 29 is the last step of its class.
    chef->PopupStart();
    chef->Upgrade();
    EXPECT_EQ(save().chefLevel, 29);
    EXPECT_EQ(save().gold, 1e30);
}

TEST_F(TablesEdgeTest, ABuildingBeyondThePriceTableCountsAsTheTop) {
    auto* building = Make<BuildingUpgradePopup>("Building");
    Runtime::BuildScope scope(h.runtime());
    // Init writes the price label, so the Text has to be in place before it is called.
    building->costText = h.runtime().CreateObject("Cost")->AddComponent<Text>();
    save().buildingMax = 9;
    // The four prices have indexes 0 to 3, so level 4 has no next price even though buildingMax
    // would allow five more upgrades.
    save().building = 4;
    save().gold = 1e30;
    building->Init();
    EXPECT_EQ(building->costText->text, "Max");
    building->UpgradeBuilding();
    EXPECT_EQ(save().building, 4);
    EXPECT_EQ(save().gold, 1e30);
}

TEST_F(TablesEdgeTest, ABuffTheRecordHasNoCounterForIsNotSold) {
    auto* tab = Make<BuffTab>("Buffs");
    save().crystal = 50;
    // Both 4 and -1 lie outside the counters and must cost nothing. Index 3 is the control: it
    // costs 5 crystals, 50 to 45, and sets seven days.
    tab->PurchaseFryingSpeedBuff(4);
    tab->PurchaseFryingSpeedBuff(-1);
    EXPECT_EQ(save().crystal, 50);
    tab->PurchaseFryingSpeedBuff(3);
    EXPECT_EQ(save().crystal, 45);
    EXPECT_EQ(save().buffLeftDays[3], 7);
}

TEST_F(TablesEdgeTest, ANewPresentationReplacesOneStillRunning) {
    Runtime& rt = h.runtime();
    ChickenUpgradeDirectionScript* show = nullptr;
    {
        Runtime::BuildScope scope(rt);
        GameObject* root = rt.CreateObject("Presentation");
        show = root->AddComponent<ChickenUpgradeDirectionScript>();
        show->directionPanel = rt.CreateObject("Panel", root);
        show->glow = rt.CreateObject("Glow", show->directionPanel);
        show->glow->AddComponent<Image>();
        show->chickenImage = rt.CreateObject("Picture", show->directionPanel)->AddComponent<Image>();
        show->chickenTextGroup = rt.CreateObject("Texts", show->directionPanel);
        show->directionPanel->SetActive(false);
    }
    show->UpgradeDirection(Sprite(), "A", "a");
    // The handle is copied because the second call stores its own in the same field.
    const RoutineHandle first = show->upgradeDirection;
    h.StepSeconds(2.2);
    show->UpgradeDirection(Sprite(), "B", "b");
    EXPECT_FALSE(show->IsRoutineRunning(first));
    EXPECT_TRUE(show->IsRoutineRunning(show->upgradeDirection));
    h.StepSeconds(0.3);
    show->HideDirection();
    // Nothing keeps pulsing the hidden panel.
    const Vec3 scale = show->chickenImage->gameObject()->localScale;
    const float alpha = show->glow->GetComponent<Image>()->color.a;
    h.StepSeconds(3.0);
    EXPECT_EQ(show->chickenImage->gameObject()->localScale, scale);
    EXPECT_EQ(show->glow->GetComponent<Image>()->color.a, alpha);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace fry
