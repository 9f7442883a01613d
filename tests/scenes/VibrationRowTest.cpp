#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenRules.h"
#include "ShopDayDriver.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "support/ReadyShop.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

class VibrationRowTest : public ::testing::Test {
  protected:
    VibrationRowTest() { Localization::SetLanguage("en"); }
    ~VibrationRowTest() override { Localization::SetLanguage("ko"); }

    // The shop of a ready game on a device that vibrates or not, the player's choice as
    // `on` says.
    std::unique_ptr<ShopDayDriver> OpenShop(const TempDir& dir, bool vibrates, bool on = true) const {
        testing::WriteSave(dir.path(), testing::ReadyShop());
        auto game = std::make_unique<ShopDayDriver>(dir.path());
        game->h().platform().canVibrate = vibrates;
        game->h().platform().vibrationOn = on;
        game->OpenShop();
        return game;
    }
    static GameObject* Row(ShopDayDriver& game) {
        return game.popups()->popupObjects[static_cast<std::size_t>(objectIndex::settingPopup)]->FindChild(
            "Frame/SettingList/Content/VibrationRow");
    }
    static void OpenSettingsAtTheRow(ShopDayDriver& game) {
        game.Click("SettingButton");
        game.h().StepSeconds(0.6);
        GameObject* row = Row(game);
        row->parent()->parent()->GetComponent<ScrollView>()->ScrollToShow(row->FindChild("VibrationButton"));
        game.h().Step(2);
    }
    static std::string Shown(ShopDayDriver& game) {
        return Row(game)->FindChild("VibrationButton")->GetComponentInChildren<Text>()->text;
    }
};

// Where nothing vibrates (the desktop), the settings have no vibration row.
TEST_F(VibrationRowTest, WhereNothingVibratesTheRowIsNotThere) {
    TempDir dir;
    auto game = OpenShop(dir, false);
    game->Click("SettingButton");
    game->h().StepSeconds(0.6);
    EXPECT_FALSE(Row(*game)->activeSelf());
    EXPECT_EQ(game->rt().Find("VibrationButton"), nullptr);
}

// The row's button turns the vibrations off and on again, and says which they are; it takes a
// finger's touches.
TEST_F(VibrationRowTest, TheButtonTurnsThemOffAndOn) {
    TempDir dir;
    auto game = OpenShop(dir, true);
    OpenSettingsAtTheRow(*game);
    EXPECT_EQ(Shown(*game), "On");
    for (const auto& problem : testing::ScreenRules::TouchTargets(game->rt())) {
        ADD_FAILURE() << testing::ScreenRules::Describe(problem);
    }
    for (const bool on : {false, true}) {
        game->Click("VibrationButton");
        game->h().Step();
        EXPECT_EQ(game->h().platform().vibrationOn, on);
        EXPECT_EQ(Shown(*game), on ? "On" : "Off");
    }
}

// Sales buzz briefly while the vibrations are on, never while they are off; buzzing or not,
// the evening plays the same (a vibration draws nothing from the game's random source).
TEST_F(VibrationRowTest, SalesBuzzOnlyWhenOnAndTheEveningPlaysTheSame) {
    std::vector<std::string> records;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        TempDir dir;
        auto game = OpenShop(dir, true, on);
        game->h().StepSeconds(40.0);
        const std::vector<int>& buzzes = game->h().platform().vibrations;
        if (on) {
            ASSERT_FALSE(buzzes.empty()) << "no sale in 40 s";
            EXPECT_EQ(buzzes.front(), RewardEffects::kSaleBuzzMs);
        } else {
            EXPECT_TRUE(buzzes.empty());
        }
        records.push_back(ShopDayDriver::RecordText());
    }
    EXPECT_EQ(records[0], records[1]);
}

}  // namespace
}  // namespace fry
