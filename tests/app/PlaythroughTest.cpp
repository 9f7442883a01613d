#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "GameLanguage.h"
#include "engine/headless/TempDir.h"
#include "platform/SettingsStore.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"
#include "support/BuiltProgram.h"
#include "support/ReadyShop.h"
#include "support/RunningProgram.h"

namespace fry {
namespace {

namespace fs = std::filesystem;

std::string BuildDir() {
    return testing::BuiltProgram::BuildDir();
}

using GameRun = testing::BuiltProgram::Result;

// Runs the game executable with these arguments.
GameRun Game(const std::string& arguments) {
    return testing::BuiltProgram("fryshop").Run(arguments);
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Waits until the game's recording has its first line, written as its start ends and its
// frame loop begins, for as long as a loaded machine may take to get there. A quit signal
// sent before then could find the game still starting, where it ends by the alarm, unsaved.
bool ReachesItsFrameLoop(testing::RunningProgram& game, const std::string& recording) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ec;
    while (game.running() && std::chrono::steady_clock::now() < until) {
        if (fs::file_size(recording, ec) > 0 && !ec) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A first evening played by script through SDL's event queue, as a mouse, a keyboard and
// an input method deliver it: the title, the shop's name typed in Korean through the input
// method's composition, the eleven tutorial pages, five raw chickens bought, the basket
// held until they are fried, the customers buying until the shop is sold out, the receipt
// confirmed and the next day's purchase shown. The save that the run leaves is checked.
TEST(Playthrough, AFirstEveningThroughRealEventsEndsSavedOnTheNextDay) {
    TempDir dir;
    const fs::path shots = fs::path(BuildDir()) / "playthrough";
    fs::create_directories(shots);
    std::ostringstream script;
    script << "at 20 click TouchButton\n"
              "at 160 screenshot "
           << (shots / "1-name.png").string()
           << "\n"
              "at 160 click NameInput\n"
              "at 170 compose 치\n"
              "at 172 compose 치킨\n"
              "at 174 text 치킨집\n"
              "at 190 click NameConfirmButton\n"
              "at 230 click YesButton\n";
    for (int page = 0; page < 11; ++page) {
        script << "at " << 290 + 30 * page << " click NextButton\n";
    }
    script << "at 640 screenshot " << (shots / "2-purchase.png").string()
           << "\n"
              "at 650 click CountInput\n"
              "at 660 text 5\n"
              "at 670 click BuyButton\n"
              "at 720 down OilBasket\n"
              "at 1100 screenshot "
           << (shots / "3-frying.png").string()
           << "\n"
              "at 1400 up OilBasket\n"
              "at 2050 screenshot "
           << (shots / "4-receipt.png").string()
           << "\n"
              "at 2100 click ConfirmButton\n";
    std::ofstream(dir.File("play.txt")) << script.str();

    const GameRun run =
        Game("--offscreen --frames 2500 --lang ko --data-dir " + Quoted(dir.path()) + " --script " +
             Quoted(dir.File("play.txt")) + " --screenshot " + Quoted((shots / "5-next-day.png").string()));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const char* shot :
         {"1-name.png", "2-purchase.png", "3-frying.png", "4-receipt.png", "5-next-day.png"}) {
        EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
    }

    std::ifstream in(dir.File(SaveManager::kFileName));
    std::ostringstream sealed;
    sealed << in.rdbuf();
    const auto record = SaveFileCodec::Open(sealed.str(), build::kSavePassword);
    EXPECT_EQ(record["shopName"], "치킨집");
    // The receipt was confirmed: the next day, its chicken not yet bought, the day's totals cleared.
    EXPECT_EQ(record["inGameDate"], 20200102);
    EXPECT_EQ(record["isChickenBuy"], false);
    EXPECT_EQ(record["pendingReceipt"], "");
    EXPECT_EQ(record["dailyRevenue"], 0.0);
    EXPECT_EQ(record["rawChicken"], 0.0);
    EXPECT_EQ(record["friedChicken"], 0.0);
    // Five bought at 7,000 each; every one fried and sold.
    EXPECT_EQ(record["monthlyCost"], 35000.0);
    EXPECT_GE(record["monthlyRevenue"].get<double>(), 5 * 16000.0);
    EXPECT_EQ(record["gold"].get<double>(), 100000.0 - 35000.0 + record["monthlyRevenue"].get<double>());
}

// A script that cannot be carried out stops the run with the line that failed, and a
// script that cannot be read does not start it.
TEST(Playthrough, AScriptThatCannotBePlayedSaysWhichLine) {
    TempDir dir;
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"at 20 click TouchButton\nat 40 click OkButton\n",
         "script line 2: no active object named 'OkButton'"},
        // A name that no layout declares stops the script before it plays.
        {"at 20 click TouchButton\nat 40 click NoSuchButton\n",
         "line 2: no element of the game is named 'NoSuchButton'"},
        {"at 20 text 치킨\n", "script line 1: text in frame 20, but no text field has the focus"},
        {"at 20 down 4000 10\n", "script line 1: the point lies outside the 540x960 window"},
        {"at 20 click TouchButton\nat 30 jump\n", "line 2: unknown command 'jump'"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.File("bad.txt"), std::ios::trunc) << c.script;
        const GameRun run = Game("--offscreen --frames 60 --lang en --data-dir " + Quoted(dir.path()) +
                                 " --script " + Quoted(dir.File("bad.txt")));
        EXPECT_EQ(run.code, 1) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << "\n" << run.output;
    }
    const GameRun wrong = Game("--frames 10");
    EXPECT_NE(wrong.code, 0);
    EXPECT_NE(wrong.output.find("--offscreen"), std::string::npos) << wrong.output;
}

// The language chosen in the settings is kept in the settings folder for the next start
// (which speaks it unless the command line asks for another); a choice that an earlier
// version kept beside the save moves there.
TEST(Playthrough, TheLanguageChosenInTheSettingsIsKeptForTheNextStart) {
    TempDir dir;
    const MainSave record = testing::ReadyShop(20.0, 20.0);
    std::ofstream(dir.File(SaveManager::kFileName))
        << SaveFileCodec::Seal(RecordJson<MainSave>::ToText(record), build::kSavePassword);
    std::ofstream(dir.File(GameLanguage::kOldFileName)) << "ko\n";
    std::ofstream(dir.File("play.txt")) << "at 20 click TouchButton\n"
                                           "at 200 click SettingButton\n"
                                           "at 260 click EnglishButton\n";
    const std::string folders =
        " --data-dir " + Quoted(dir.path()) + " --config-dir " + Quoted(dir.File("config"));
    const GameRun run =
        Game("--offscreen --frames 300" + folders + " --script " + Quoted(dir.File("play.txt")));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_FALSE(fs::exists(dir.File(GameLanguage::kOldFileName)));
    EXPECT_EQ(GameLanguage::Remembered(SettingsStore(dir.File("config"))), "en");
    // A run in the language the command line asks for leaves the player's choice alone.
    const GameRun asked = Game("--offscreen --frames 2 --lang ko" + folders);
    ASSERT_EQ(asked.code, 0) << asked.output;
    EXPECT_EQ(GameLanguage::Remembered(SettingsStore(dir.File("config"))), "en");
}

// With a profile the game signs in to the desktop game services: the record carries the
// profile's name and its cloud folder is made in the data folder (or where --cloud-dir says).
TEST(Playthrough, AProfileSignsInToTheDesktopGameServices) {
    TempDir dir;
    const GameRun run =
        Game("--offscreen --frames 30 --lang ko --profile 민지 --data-dir " + Quoted(dir.path()));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::is_directory(fs::path(dir.path()) / "cloud" / "민지"));
    std::ifstream in(dir.File(SaveManager::kFileName));
    std::ostringstream sealed;
    sealed << in.rdbuf();
    EXPECT_EQ(SaveFileCodec::Open(sealed.str(), build::kSavePassword)["onlineId"], "민지");

    const GameRun elsewhere = Game("--offscreen --frames 30 --profile Crispy --cloud-dir " +
                                   Quoted(dir.File("sync")) + " --data-dir " + Quoted(dir.File("other")));
    ASSERT_EQ(elsewhere.code, 0) << elsewhere.output;
    EXPECT_TRUE(fs::is_directory(fs::path(dir.File("sync")) / "Crispy"));
}

// Two installations of one profile share a synced cloud folder: the first one's record,
// written to the cloud as it closes, is what the second one starts from.
TEST(Playthrough, TheCloudCopyCarriesTheRecordToAnotherInstallation) {
    TempDir dir;
    MainSave record;
    record.Init();
    record.shopName = "Crispy";
    record.gold = 123456.0;
    fs::create_directories(dir.File("a"));
    std::ofstream(dir.File("a/" + std::string(SaveManager::kFileName)))
        << SaveFileCodec::Seal(RecordJson<MainSave>::ToText(record), build::kSavePassword);
    const std::string cloud = " --profile alice --cloud-dir " + Quoted(dir.File("cloud"));
    const GameRun first = Game("--offscreen --frames 30" + cloud + " --data-dir " + Quoted(dir.File("a")));
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(fs::exists(fs::path(dir.File("cloud")) / "alice" / "save.slot"));

    const GameRun second = Game("--offscreen --frames 30" + cloud + " --data-dir " + Quoted(dir.File("b")));
    ASSERT_EQ(second.code, 0) << second.output;
    std::ifstream in(dir.File("b/" + std::string(SaveManager::kFileName)));
    std::ostringstream sealed;
    sealed << in.rdbuf();
    const auto json = SaveFileCodec::Open(sealed.str(), build::kSavePassword);
    EXPECT_EQ(json["gold"], 123456.0);
    EXPECT_EQ(json["shopName"], "Crispy");
    EXPECT_EQ(json["isCloudLoad"], true);
}

// In a window (the offscreen video driver stands in for a display) the game runs on the real
// clock until the player closes it; a close, here the system's request to end, quits cleanly
// and keeps the record and the window's size and place for the next start.
TEST(Playthrough, TheWindowQuitsCleanlyWhenClosedAndKeepsTheRecord) {
    TempDir dir;
    const std::string configDir = dir.File("config");
    testing::RunningProgram game(BuildDir() + "/bin/fryshop",
                                 {"--data-dir", dir.path(), "--config-dir", configDir, "--lang", "en",
                                  "--scale", "0.5", "--record", dir.File("run.rec")},
                                 dir.File("output.txt"));
    ASSERT_TRUE(ReachesItsFrameLoop(game, dir.File("run.rec"))) << game.Output();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(60.0), 0) << "the game did not end by itself:\n" << game.Output();
    EXPECT_TRUE(fs::exists(dir.File(SaveManager::kFileName)));
    const SettingsStore settings(configDir);
    EXPECT_EQ(settings.window().width, 270);
    EXPECT_EQ(settings.window().height, 480);
    EXPECT_TRUE(settings.window().x.has_value());
    EXPECT_FALSE(settings.window().fullscreen);
    // The language came from the command line: the player did not choose it.
    EXPECT_EQ(settings.language(), "");
}

// SIGTERM and SIGINT (the session ending, `timeout`, Ctrl+C) end the game as closing it
// does, in a window and offscreen alike: the run finishes, so its recording has its end line
// and the record is saved.
TEST(Playthrough, TheSystemsSignalsEndTheGameAndSaveIt) {
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const bool window : {true, false}) {
            SCOPED_TRACE(std::string(signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                         (window ? ", window" : ", offscreen"));
            TempDir dir;
            std::vector<std::string> arguments{"--data-dir", dir.path(), "--config-dir", dir.File("config"),
                                               "--lang",     "en",       "--record",     dir.File("run.rec")};
            if (window) {
                arguments.insert(arguments.end(), {"--scale", "0.5"});
            } else {
                arguments.insert(arguments.end(), {"--offscreen", "--frames", "10000000"});
            }
            testing::RunningProgram game(BuildDir() + "/bin/fryshop", arguments, dir.File("output.txt"));
            ASSERT_TRUE(ReachesItsFrameLoop(game, dir.File("run.rec"))) << game.Output();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            game.Signal(signal);
            ASSERT_EQ(game.Wait(60.0), 0) << "the game did not end by itself:\n" << game.Output();
            std::ifstream recording(dir.File("run.rec"));
            const std::string text((std::istreambuf_iterator<char>(recording)),
                                   std::istreambuf_iterator<char>());
            EXPECT_NE(text.find("{\"end\":"), std::string::npos) << text.substr(0, 200);
            EXPECT_TRUE(fs::exists(dir.File(SaveManager::kFileName)));
        }
    }
}

}  // namespace
}  // namespace fry
