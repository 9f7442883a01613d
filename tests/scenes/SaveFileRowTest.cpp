#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScreenRules.h"
#include "ShopDayDriver.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "state/SaveManager.h"
#include "support/ReadyShop.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

constexpr int kSecond = 60;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SaveFileRowTest : public ::testing::Test {
  protected:
    SaveFileRowTest() { Localization::SetLanguage("en"); }
    ~SaveFileRowTest() override { Localization::SetLanguage("ko"); }

    // The shop on a device that keeps the save as `keeping` says (offering the file when
    // `offersFile`), its settings open with the row's buttons in view.
    void OpenSettings(bool offersFile, SaveKeeping keeping = SaveKeeping::MayBeCleared) {
        testing::WriteSave(dir.path(), testing::ReadyShop());
        game = std::make_unique<ShopDayDriver>(dir.path());
        game->h().platform().offersSaveFile = offersFile;
        game->h().platform().keeping = keeping;
        game->OpenShop();
        ASSERT_TRUE(SaveManager::SaveData());
        before = ReadAll(SaveManager::SaveFilePath());
        game->Click("SettingButton");
        game->h().StepSeconds(0.6);
        if (offersFile) {
            Settings()
                ->FindChild("Frame/SettingList")
                ->GetComponent<ScrollView>()
                ->ScrollToShow(Row()->FindChild("ImportSaveButton"));
            game->h().Step(2);
        }
    }
    GameObject* Settings() const {
        return game->popups()->popupObjects[static_cast<std::size_t>(objectIndex::settingPopup)].get();
    }
    GameObject* Row() const { return Settings()->FindChild("Frame/SettingList/Content/SaveFileRow"); }
    std::string Keeping() const { return Row()->FindChild("KeepingText")->GetComponent<Text>()->text; }

    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
    std::string before;
};

// Where the save is a file of the device's own (the desktop), the settings have no save rows.
TEST_F(SaveFileRowTest, OnADeviceThatKeepsItsOwnFileTheRowIsNotThere) {
    OpenSettings(false);
    ASSERT_NE(Row(), nullptr);
    EXPECT_FALSE(Row()->activeSelf());
    EXPECT_EQ(game->rt().Find("ExportSaveButton"), nullptr);
}

// The row says how the browser keeps the game, and follows the browser's answer while open
// (a request to keep the storage is answered later); its buttons take a finger's touches.
TEST_F(SaveFileRowTest, ItSaysHowTheBrowserKeepsTheGame) {
    const struct {
        SaveKeeping keeping;
        const char* says;
    } cases[] = {
        {SaveKeeping::Kept, "This browser keeps your game for good."},
        {SaveKeeping::MayBeCleared,
         "This browser may clear your game when it runs short of space: export it now and then."},
        {SaveKeeping::NotKept, "This browser keeps nothing: export your game before you close the page."},
    };
    OpenSettings(true, SaveKeeping::MayBeCleared);
    for (const auto& problem : testing::ScreenRules::TouchTargets(game->rt())) {
        ADD_FAILURE() << testing::ScreenRules::Describe(problem);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        game->h().platform().keeping = c.keeping;
        game->h().Step();
        EXPECT_EQ(Keeping(), c.says);
    }
}

// Export offers the file at once; import asks first, and only a yes asks for a file (the
// game and its save stay as they were until a file comes).
TEST_F(SaveFileRowTest, ExportOffersTheFileAndImportAsksBeforeItAsksForAFile) {
    using Answer = ShopDayDriver::Answer;
    const struct {
        const char* name;
        Answer answer;
        int imports;
    } cases[] = {
        {"no", Answer::No, 0},
        {"Esc", Answer::Escape, 0},
        {"yes", Answer::Yes, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSettings(true);
        FakePlatform& platform = game->h().platform();
        game->Click("ExportSaveButton");
        game->h().Step();
        EXPECT_EQ(platform.exportCount, 1);
        EXPECT_FALSE(game->IsOpen(objectIndex::selectAlertPopup));

        game->Click("ImportSaveButton");
        ASSERT_TRUE(game->StepUntil([&] { return game->IsOpen(objectIndex::selectAlertPopup); }, kSecond));
        EXPECT_EQ(platform.importCount, 0);
        game->AnswerQuestion(c.answer);
        game->h().StepSeconds(1.0);
        EXPECT_EQ(platform.importCount, c.imports);
        EXPECT_FALSE(game->IsOpen(objectIndex::selectAlertPopup));
        EXPECT_TRUE(game->IsOpen(objectIndex::settingPopup));
        EXPECT_EQ(std::string(ShopDayDriver::save().shopName), "Crispy");
        EXPECT_EQ(ReadAll(SaveManager::SaveFilePath()), before);
        game.reset();
    }
}

}  // namespace
}  // namespace fry
