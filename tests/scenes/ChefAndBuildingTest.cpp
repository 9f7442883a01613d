/*
 * Plays the chef and building popups as a player would: opens a game from a prepared record,
 * presses buttons by name, then reads back texts, terms, pictures and the save. The fixtures add
 * helpers that open their popup, and the presses that follow depend on it being open. The tests
 * check that the price shown, the button's state and the outcome of a press agree, also at the
 * exact price, just below it and at the top level. Some presses are made on disabled buttons on
 * purpose, to show that the save stays as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsFixture.h"
#include "management/ChefPopupScript.h"
#include "rules/ChefLevelCommand.h"
#include "scenes/PanelKit.h"
#include "sim/BuildingManager.h"
#include "sim/ProgressBarScript.h"
#include "state/BalanceTables.h"

namespace fry {
namespace {

using testing::PanelsFixture;

// The two pictures a button can wear. Tests check the picture with Shows and the ability to be
// pressed with Usable, because a button could look off and still react.
constexpr const char* kOn = PanelKit::kButtonEnabled;
constexpr const char* kOff = PanelKit::kButtonDisabled;

class ChefPopupTest : public PanelsFixture {
  protected:
    // A fixed seed makes the game's draws repeat from run to run; a test that needs particular
    // luck passes its own. If the ASSERT fails it ends only this helper, and the calling test goes
    // on.
    void OpenChef(const MainSave& record, std::uint64_t seed = 2024) {
        Open(record, seed);
        Press("ChefButton");
        ASSERT_TRUE(IsOpen(objectIndex::chefPopup));
    }
    // The column is Now or Next and the row 0 to 3, so Effect("Now", 2) reads ChefEffectNow2.
    std::string Effect(const char* column, int row) const {
        return TextOf(std::string("ChefEffect") + column + std::to_string(row));
    }
    // Opens the promotion panel, promotes with gold and dismisses the message.
    void PromoteWithGold() {
        // The chef must stand at the top of a class and have the gold for the price. The message
        // is dismissed so that another call can start from the chef popup again; its arguments are
        // still read afterwards with ArgsOf.
        Press("ClassUpButton");
        Press("ClassUpGoldButton");
        ASSERT_TRUE(IsOpen(objectIndex::alertPopup));
        Press("OkButton");
    }
};

TEST_F(ChefPopupTest, ANewChefShowsItsClassLevelEffectsAndPrice) {
    MainSave record = Record();
    OpenChef(record);
    EXPECT_EQ(TermOf("ChefRating"), "chefRating0");
    EXPECT_EQ(TextOf("ChefLevel"), "+0");
    EXPECT_EQ(Object("ChefPicture")->GetComponent<Image>()->sprite, Resources::LoadSprite("Chef/0"));
    const char* next[] = {"0.1%", "2%", "-0.5%", "-0.2%"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Effect("Now", i), "0%") << i;
        EXPECT_EQ(Effect("Next", i), next[i]) << i;
    }
    EXPECT_EQ(TextOf("ChefUpgradeCost"), "10,000");
    EXPECT_TRUE(Shown("UpgradeTab"));
    EXPECT_FALSE(Shown("ClassUpTab"));
    EXPECT_TRUE(Shows("ChefUpgradeButton", kOn));  // a new shop has 100,000 gold
}

TEST_F(ChefPopupTest, EffectsOfAChefInTheMiddleOfAClass) {
    MainSave record = Record();
    record.chefLevel = 35;
    OpenChef(record);
    EXPECT_EQ(TermOf("ChefRating"), "chefRating3");
    EXPECT_EQ(TextOf("ChefLevel"), "+5");
    // The steps to the next level are the same size as a new chef's: 0.1, 2, 0.5 and 0.2.
    // Thirty-five of them would make only 3.5%, 70%, -17.5% and -7%, so an effect is not simply
    // the level times its step.
    const char* now[] = {"7.5%", "160%", "-23.5%", "-13%"};
    const char* next[] = {"7.6%", "162%", "-24%", "-13.2%"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Effect("Now", i), now[i]) << i;
        EXPECT_EQ(Effect("Next", i), next[i]) << i;
    }
}

TEST_F(ChefPopupTest, ALevelWithExactlyItsPriceAndWithout) {
    MainSave record = Record();
    record.gold = 10000.0;
    OpenChef(record);
    // Sounds from opening the popup are wiped first, so the count of 1 belongs to this purchase
    // alone.
    h().audio().ClearCalls();
    Press("ChefUpgradeButton");
    EXPECT_EQ(save().chefLevel, 1);
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(h().audio().PlayCount("purchase"), 1);
    EXPECT_EQ(TextOf("ChefLevel"), "+1");
    // The next price is 10000 x 1.5 = 15000. With 0 gold left the button goes off at once, and the
    // second press below must change nothing.
    EXPECT_EQ(TextOf("ChefUpgradeCost"), "15,000");
    EXPECT_TRUE(Shows("ChefUpgradeButton", kOff));
    EXPECT_FALSE(Usable("ChefUpgradeButton"));
    EXPECT_TRUE(Saved(&MainSave::chefLevel));
    Press("ChefUpgradeButton");
    EXPECT_EQ(save().chefLevel, 1);
}

TEST_F(ChefPopupTest, AtTheTopOfTheFirstClassThePromotionForGoldAlwaysSucceeds) {
    MainSave record = Record();
    record.chefLevel = 9;
    // Exactly three times the level 9 price, 3 x 384434, so the promotion must leave 0. The panel
    // shortens the figure to 1.153 m.
    record.gold = 1153302.0;
    OpenChef(record);
    EXPECT_FALSE(Shown("UpgradeTab"));
    ASSERT_TRUE(Shown("ClassUpTab"));
    Press("ClassUpButton");
    ASSERT_TRUE(Shown("ClassUpPopup"));
    EXPECT_EQ(TextOf("ClassUpGoldCost"), "1.153 m");
    EXPECT_EQ(TextOf("ClassUpCrystalCost"), "1");
    EXPECT_EQ(TextOf("ClassUpChance"), "100%");
    EXPECT_TRUE(Usable("ClassUpGoldButton"));
    EXPECT_FALSE(Usable("ClassUpCrystalButton"));  // no crystals

    Press("ClassUpGoldButton");
    EXPECT_FALSE(Shown("ClassUpPopup"));
    EXPECT_EQ(save().chefLevel, 10);
    EXPECT_EQ(save().gold, 0.0);
    ASSERT_TRUE(IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(ArgsOf(objectIndex::alertPopup),
              (std::vector<std::string>{"classUpgradeSuccessTitle", "classUpgradeSuccessContent"}));
    EXPECT_EQ(TermOf("ChefRating"), "chefRating1");
    EXPECT_TRUE(Shown("UpgradeTab"));
    EXPECT_TRUE(Saved(&MainSave::chefLevel));
}

TEST_F(ChefPopupTest, TheLastPromotionForGoldFailsMostTimesAndSpendsTheGoldEitherWay) {
    MainSave record = Record();
    record.chefLevel = 69;
    const double price = 3.0 * ChefLevelCommand::Price(69, BalanceTables::Current());
    // Pays for 60 tries at 15% each. The chance that all of them fail is 0.85^60, under 0.01%, and
    // the fixed seed repeats the same draws anyway.
    record.gold = price * 60.0;
    OpenChef(record, 77);
    int failures = 0;
    for (int attempt = 0; attempt < 60 && save().chefLevel == 69; ++attempt) {
        const double gold = save().gold;
        PromoteWithGold();
        // Near 2.5e18 gold doubles lie 512 apart, so the subtraction rounds. The expected value is
        // made by subtracting the same doubles, which lets an exact comparison work.
        EXPECT_EQ(save().gold, gold - price);
        if (save().chefLevel == 69) {
            ++failures;
            EXPECT_EQ(ArgsOf(objectIndex::alertPopup)[0], "classUpgradeFailTitle");
        } else {
            EXPECT_EQ(ArgsOf(objectIndex::alertPopup)[0], "classUpgradeSuccessTitle");
        }
    }
    // The seeded draws give a few failures before the success.
    EXPECT_EQ(save().chefLevel, 70);
    EXPECT_GE(failures, 1);
    EXPECT_EQ(Effect("Next", 0), "Max");
    EXPECT_TRUE(Shows("ChefUpgradeButton", kOff));
    EXPECT_FALSE(Usable("ChefUpgradeButton"));
}

TEST_F(ChefPopupTest, CrystalsPromoteWithCertaintyAndTheTopLevelIsTheEnd) {
    MainSave record = Record();
    record.chefLevel = 69;
    record.crystal = 150;
    // Ample gold shows two things: paying with crystals leaves it untouched, and the button that
    // is off at the top is not off for want of money.
    record.gold = 1e18;
    OpenChef(record);
    Press("ClassUpButton");
    EXPECT_EQ(TextOf("ClassUpCrystalCost"), "150");
    EXPECT_EQ(TextOf("ClassUpChance"), "15%");
    Press("ClassUpCrystalButton");
    EXPECT_EQ(save().chefLevel, 70);
    EXPECT_EQ(save().crystal, 0);
    EXPECT_EQ(save().gold, 1e18);
    // Unlike a promotion for gold, this one ends without a message, so there is no alert to
    // dismiss.
    EXPECT_FALSE(IsOpen(objectIndex::alertPopup));
    EXPECT_FALSE(Shown("ClassUpPopup"));

    // At the top, with all the gold in the world, nothing more is sold, nor priced.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Effect("Next", i), "Max");
    }
    EXPECT_EQ(TextOf("ChefUpgradeCost"), "Max");
    EXPECT_FALSE(Usable("ChefUpgradeButton"));
    Press("ChefUpgradeButton");
    EXPECT_EQ(save().chefLevel, 70);
    // Even asked directly, the chef does not pass the top.
    PopupManager::instance->popupObjects[static_cast<std::size_t>(objectIndex::chefPopup)]
        .get()
        ->GetComponent<ChefPopupScript>()
        ->Upgrade();
    EXPECT_EQ(save().chefLevel, 70);
}

TEST_F(ChefPopupTest, ThePromotionPanelClosesWithoutBuyingAndShowsWhatCannotBePaid) {
    MainSave record = Record();
    record.chefLevel = 19;
    record.gold = 0.0;
    record.crystal = 4;
    OpenChef(record);
    // Both ways out of the panel are tried. The second round also shows that the first left the
    // level, the crystals and the prices as they were.
    for (const char* close : {"ClassUpCancelButton", "ClassUpCloseButton"}) {
        Press("ClassUpButton");
        ASSERT_TRUE(Shown("ClassUpPopup"));
        // The level 19 price is 22168378, and three times that is 66505134.
        EXPECT_EQ(TextOf("ClassUpGoldCost"), "66.505 m");
        EXPECT_EQ(TextOf("ClassUpCrystalCost"), "5");
        EXPECT_EQ(TextOf("ClassUpChance"), "90%");
        EXPECT_FALSE(Usable("ClassUpGoldButton"));
        EXPECT_FALSE(Usable("ClassUpCrystalButton"));
        Press("ClassUpGoldButton");
        Press("ClassUpCrystalButton");
        EXPECT_EQ(save().chefLevel, 19);
        EXPECT_EQ(save().crystal, 4);
        Press(close);
        EXPECT_FALSE(Shown("ClassUpPopup"));
        EXPECT_TRUE(IsOpen(objectIndex::chefPopup));
    }
    Press("CloseButton");
    EXPECT_FALSE(IsOpen(objectIndex::chefPopup));
    EXPECT_TRUE(PopupManager::instance->pauseTargetList.empty());
}

class BuildingPopupTest : public PanelsFixture {
  protected:
    void OpenBuilding(const MainSave& record) {
        Open(record);
        Press("BuildingButton");
        ASSERT_TRUE(IsOpen(objectIndex::buildingPopup));
    }
    std::string Param(int row, const char* name) const {
        return ParamOf("BuildingEffect" + std::to_string(row), name);
    }
};

TEST_F(BuildingPopupTest, TheRowsShowFromTheLevelBeforeTheirEffectComes) {
    // What one effect row should show: value is what the building gives now, add what the next one
    // brings. So 0% with (+100%) is an effect still to come, and (+0%) means nothing is left to
    // gain. The texts of a hidden row are not compared.
    struct Row {
        bool shown;
        const char* value;
        const char* add;
    };
    struct Case {
        std::int32_t building;
        const char* name;
        const char* cost;
        Row rows[4];
    };
    const Case cases[] = {
        {0,
         "BuildingName1",
         "100,000,000",
         {{true, "0%", "(+100%)"}, {false, "", ""}, {false, "", ""}, {false, "", ""}}},
        {1,
         "BuildingName2",
         "2,000,000,000",
         {{true, "100%", "(+100%)"}, {true, "0%", "(+100%)"}, {true, "0%", "(-10%)"}, {false, "", ""}}},
        {4,
         "BuildingNameMax",
         "Max",
         {{true, "500%", "(+0%)"},
          {true, "300%", "(+0%)"},
          {true, "-20%", "(+0%)"},
          {true, "-30%", "(+0%)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        MainSave record = Record();
        record.building = c.building;
        // 1e13 covers the prices in the table above, so a button that is off can only mean the
        // top.
        record.gold = 1e13;
        OpenBuilding(record);
        EXPECT_EQ(TermOf("NextBuildingName"), c.name);
        EXPECT_EQ(TextOf("BuildingCost"), c.cost);
        const bool top = c.building == 4;
        EXPECT_EQ(Shown("NextBuildingPicture"), !top);
        if (!top) {
            EXPECT_EQ(Object("NextBuildingPicture")->GetComponent<Image>()->sprite,
                      Resources::LoadSprite("Buildings/" + std::to_string(c.building + 1)));
        }
        // At the top the shop's own building stands where the next one would, without the
        // word "next".
        EXPECT_EQ(Shown("TopBuildingPicture"), top);
        EXPECT_EQ(Shown("NextBuildingLabel"), !top);
        if (top) {
            EXPECT_EQ(Object("TopBuildingPicture")->GetComponent<Image>()->sprite,
                      Resources::LoadSprite("Buildings/4"));
        }
        EXPECT_TRUE(Shows("BuildingUpgradeButton", top ? kOff : kOn));
        EXPECT_EQ(Usable("BuildingUpgradeButton"), !top);
        for (int i = 0; i < 4; ++i) {
            const Row& row = c.rows[i];
            EXPECT_EQ(Shown("BuildingEffect" + std::to_string(i)), row.shown) << i;
            if (row.shown) {
                EXPECT_EQ(Param(i, "value"), row.value) << i;
                EXPECT_EQ(Param(i, "addValue"), row.add) << i;
            }
        }
        if (top) {
            Press("BuildingUpgradeButton");
            EXPECT_EQ(save().building, 4);
            EXPECT_EQ(save().gold, 1e13);
        }
        // The next round opens a new game from its own record, so this one is ended first.
        game.reset();
    }
}

TEST_F(BuildingPopupTest, TheFirstUpgradeShrinksTheCustomersAndMovesTheBarsToTheNewBuilding) {
    MainSave record = Record();
    record.likePoint = 2000;  // a figure every 0.3 seconds
    record.gold = 100000000.0;
    record.friedChicken = 50.0;
    Open(record);
    h().StepSeconds(1.0);  // figures on the street, none at the counter yet
    std::vector<GameObject*> figures;
    for (GameObject* o : game->rt().FindGameObjectsWithTag("customer")) {
        EXPECT_EQ(o->localScale, Vec3(1.0f, 1.0f, 1.0f));
        // These figures are measured again after the purchase: customers already on the street
        // must shrink too, not just newcomers.
        figures.push_back(o);
    }
    ASSERT_GE(figures.size(), 2u);
    // A sale in that first second would add gold, and paying the price would no longer leave
    // exactly 0.
    ASSERT_EQ(save().gold, 100000000.0);
    const Vec3 before = ProgressBarScript::instance->gameObject()->position();

    Press("BuildingButton");
    h().audio().ClearCalls();
    Press("BuildingUpgradeButton");
    EXPECT_EQ(save().building, 1);
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(h().audio().PlayCount("purchase"), 1);
    for (GameObject* o : figures) {
        EXPECT_EQ(o->localScale, Vec3(0.75f, 0.75f, 1.0f));
    }
    GameObject* building = BuildingManager::instance->myBuilding;
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->name, "Building1(Clone)");
    const Vec3 marker = building->FindChild(BuildingManager::kMarkerName)->position();
    EXPECT_EQ(ProgressBarScript::instance->gameObject()->position(), marker);
    // Without this the check above could pass with bars that had not moved, if the old and new
    // places were the same.
    EXPECT_NE(marker, before);
    // The popup shows the next step at once.
    EXPECT_EQ(TermOf("NextBuildingName"), "BuildingName2");
    EXPECT_TRUE(Shows("BuildingUpgradeButton", kOff));
    EXPECT_TRUE(Saved(&MainSave::building));
}

TEST_F(BuildingPopupTest, OneGoldShortBuysNothing) {
    MainSave record = Record();
    record.gold = 99999999.0;
    OpenBuilding(record);
    EXPECT_TRUE(Shows("BuildingUpgradeButton", kOff));
    EXPECT_FALSE(Usable("BuildingUpgradeButton"));
    Press("BuildingUpgradeButton");
    EXPECT_EQ(save().building, 0);
    EXPECT_EQ(save().gold, 99999999.0);
    Press("CloseButton");
    EXPECT_FALSE(IsOpen(objectIndex::buildingPopup));
}

}  // namespace
}  // namespace fry
