#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "ShopDayDriver.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"
#include "support/ReadyShop.h"
#include "ui/MessagePopupScript.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using testing::ShopDayDriver;

constexpr int kSecond = 60;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The files of the folder whose bytes are `content`, by name.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& content) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && ReadAll(entry.path()) == content) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

class NewGameRowTest : public ::testing::Test {
  protected:
    NewGameRowTest() { Localization::SetLanguage("en"); }
    ~NewGameRowTest() override { Localization::SetLanguage("ko"); }

    // The shop of an earlier game, its settings open and the row's button in view.
    void OpenSettingsOfAPlayedGame() {
        MainSave record = testing::ReadyShop();
        record.inGameDate = 20200314;
        record.gold = 4321.0;
        record.chickenLevel = 7;
        record.bgmVolume = 0.25f;
        record.bgmMaxVolume = 0.25f;
        game = testing::OpenShopWith(dir.path(), record);
        ASSERT_TRUE(SaveManager::SaveData());
        before = ReadAll(SaveManager::SaveFilePath());
        game->Click("SettingButton");
        game->h().StepSeconds(0.6);
        GameObject* slot =
            game->popups()->popupObjects[static_cast<std::size_t>(objectIndex::settingPopup)].get();
        slot->FindChild("Frame/SettingList")
            ->GetComponent<ScrollView>()
            ->ScrollToShow(slot->FindChild("Frame/SettingList/Content/NewGameRow/NewGameButton"));
        game->h().Step(2);
    }
    std::string QuestionTitle() const {
        GameObject* slot =
            game->popups()->popupObjects[static_cast<std::size_t>(objectIndex::selectAlertPopup)].get();
        return slot->GetComponent<MessagePopupScript>()->nameText->text;
    }

    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
    std::string before;
};

// The button asks twice; only two yeses start the new game, any other answer (a no, the
// cross or Esc, at either question) leaves the game and its files as they were.
TEST_F(NewGameRowTest, OnlyTwoYesesStartANewGame) {
    using Answer = ShopDayDriver::Answer;
    const struct {
        const char* name;
        std::vector<Answer> answers;
    } cases[] = {
        {"no to the first", {Answer::No}},
        {"Esc at the first", {Answer::Escape}},
        {"no to the second", {Answer::Yes, Answer::No}},
        {"Esc at the second", {Answer::Yes, Answer::Escape}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSettingsOfAPlayedGame();
        game->Click("NewGameButton");
        const std::vector<std::string> titles{"Start a New Game?", "Really Start Over?"};
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            ASSERT_TRUE(
                game->StepUntil([&] { return game->IsOpen(objectIndex::selectAlertPopup); }, kSecond));
            EXPECT_EQ(QuestionTitle(), titles[i]);
            game->AnswerQuestion(c.answers[i]);
        }
        game->h().StepSeconds(2.0);
        EXPECT_FALSE(game->IsOpen(objectIndex::selectAlertPopup));
        EXPECT_TRUE(game->IsOpen(objectIndex::settingPopup));
        EXPECT_EQ(std::string(ShopDayDriver::save().shopName), "Crispy");
        EXPECT_EQ(ShopDayDriver::save().inGameDate, 20200314);
        EXPECT_EQ(ReadAll(SaveManager::SaveFilePath()), before);
        game.reset();
    }
}

// Two yeses: the game starts as on the very first start (the name, then the tutorial) with the
// player's volumes, and the game before it stays: as the backup, and under a name of its own
// that the new game's saves never replace.
TEST_F(NewGameRowTest, TwoYesesStartTheFirstRunAgainAndKeepTheOldGame) {
    OpenSettingsOfAPlayedGame();
    game->Click("NewGameButton");
    game->ClickShown("YesButton");
    ASSERT_TRUE(game->StepUntil([&] { return game->IsOpen(objectIndex::selectAlertPopup); }, kSecond));
    EXPECT_EQ(QuestionTitle(), "Really Start Over?");
    game->ClickShown("YesButton");
    ASSERT_TRUE(game->StepUntil([&] { return game->IsOpen(objectIndex::namePopup); }, 5 * kSecond));
    EXPECT_FALSE(game->IsOpen(objectIndex::settingPopup));
    const MainSave& record = ShopDayDriver::save();
    EXPECT_EQ(std::string(record.shopName), "");
    EXPECT_EQ(record.inGameDate, 20200101);
    EXPECT_EQ(record.gold, 100000.0);
    EXPECT_EQ(record.chickenLevel, 0);
    EXPECT_FLOAT_EQ(record.bgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(record.bgmMaxVolume, 0.25f);
    const MainSave stored = RecordJson<MainSave>::FromJson(
        SaveFileCodec::Open(ReadAll(SaveManager::SaveFilePath()), build::kSavePassword));
    EXPECT_EQ(stored.inGameDate, 20200101);
    EXPECT_EQ(ReadAll(SaveManager::BackupFilePath()), before);

    game->NameShop("Fresh");
    game->FinishTutorial();
    ASSERT_TRUE(game->StepUntil([&] { return game->IsOpen(objectIndex::newChickenPopup); }, 5 * kSecond));
    // The new game saves again and again; the old one is still kept, under its own name.
    game->h().StepSeconds(25.0);
    ASSERT_TRUE(SaveManager::SaveData());
    const std::vector<std::string> kept = FilesHolding(dir.path(), before);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("SaveManager.PlayerData.before-new-game-", 0), 0u) << kept[0];
}

}  // namespace
}  // namespace fry
