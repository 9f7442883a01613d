#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "GameApp.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "state/SaveManager.h"
#include "support/BuiltProgram.h"
#include "support/RunningProgram.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// The game keeps its log in the data folder, a file per run; FRYSHOP_LOG_LEVEL says how much.
TEST(GameLog, EachRunKeepsItsLogInTheDataFolderAtTheLevelAskedFor) {
    struct Case {
        std::optional<std::string> level;
        bool infoInFile;
        const char* console;  // a text the console shows, or ""
    };
    const std::vector<Case> cases{
        {std::nullopt, true, ""},
        {"error", false, ""},
        {"info", true, "FryShop "},
        {"loud", true, "FRYSHOP_LOG_LEVEL=loud is not a log level"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        testing::ScopedEnv level(Log::kLevelVariable, c.level);
        const std::string args = "--offscreen --frames 5 --data-dir '" + dir.path() + "' --config-dir '" +
                                 dir.File("config") + "'";
        const auto first = testing::BuiltProgram("fryshop").Run(args);
        ASSERT_EQ(first.code, 0) << first.output;
        const auto second = testing::BuiltProgram("fryshop").Run(args);
        ASSERT_EQ(second.code, 0) << second.output;
        const std::string log = WholeFile::Read((fs::path(dir.path()) / GameApp::kLogFile).string());
        const std::string started = std::string("[info] FryShop ") + build::kVersion + ": renderer ";
        EXPECT_EQ(log.find(started) != std::string::npos, c.infoInFile) << c.level.value_or("(unset)") << "\n"
                                                                        << log;
        // The run before is kept beside it (a run that logged nothing leaves no file to keep).
        EXPECT_EQ(fs::exists(fs::path(dir.path()) / "logs" / "fryshop.1.log"), c.infoInFile);
        EXPECT_NE(second.output.find(c.console), std::string::npos) << second.output;
    }
}

// Without a data folder given, the log is kept in the state folder of the base directory rules
// (a relative value there is ignored), the save in the data folder.
TEST(GameLog, WithThePlayersOwnFoldersTheLogIsInTheStateFolder) {
    struct Case {
        std::string state;
        std::string logFolder;  // under the temporary home
    };
    const std::vector<Case> cases{
        {"ABSOLUTE", "state-home/fryshop/logs"},
        {"relative/state", ".local/state/fryshop/logs"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        testing::ScopedEnv home("HOME", dir.path());
        testing::ScopedEnv data("XDG_DATA_HOME", dir.File("data-home"));
        testing::ScopedEnv config("XDG_CONFIG_HOME", dir.File("config-home"));
        testing::ScopedEnv state("XDG_STATE_HOME", c.state == "ABSOLUTE" ? dir.File("state-home") : c.state);
        const auto run = testing::BuiltProgram("fryshop").Run("--offscreen --frames 5");
        ASSERT_EQ(run.code, 0) << run.output;
        const fs::path log = fs::path(dir.path()) / c.logFolder / "fryshop.log";
        EXPECT_NE(WholeFile::Read(log.string()).find("saves in " + dir.File("data-home/fryshop")),
                  std::string::npos)
            << c.state;
        EXPECT_FALSE(fs::exists(dir.File("data-home/fryshop/logs"))) << c.state;
    }
}

// A named pipe where the log file goes once held the start for ever before its first frame
// (and SDL's handler then kept `timeout` from ending it): it is said, and the game plays on
// without a log file.
TEST(GameLog, ALogFileThatIsANamedPipeIsSaidAndTheGamePlaysOn) {
    TempDir dir;
    fs::create_directories(dir.File("logs"));
    ASSERT_EQ(::mkfifo(dir.File("logs/fryshop.log").c_str(), 0600), 0);
    testing::RunningProgram game(
        testing::BuiltProgram::BuildDir() + "/bin/fryshop",
        {"--offscreen", "--frames", "30", "--data-dir", dir.path(), "--config-dir", dir.File("config")},
        dir.File("output.txt"));
    ASSERT_EQ(game.Wait(60.0), 0) << game.Output();
    EXPECT_NE(game.Output().find("logs/fryshop.log is a named pipe, not a regular file"), std::string::npos)
        << game.Output();
    EXPECT_TRUE(fs::exists(dir.File(SaveManager::kFileName)));
}

// The local log never quotes the save password, not even in the paths of a data folder whose
// name holds it (the remote log masked it; the file once showed it in five lines).
TEST(GameLog, TheLogNeverQuotesTheSavePassword) {
    TempDir dir;
    const std::string data = dir.File(std::string("a ") + build::kSavePassword + " folder");
    const auto run = testing::BuiltProgram("fryshop").Run("--offscreen --frames 5 --data-dir '" + data +
                                                          "' --config-dir '" + dir.File("config") + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string log = WholeFile::Read((fs::path(data) / GameApp::kLogFile).string());
    EXPECT_EQ(log.find(build::kSavePassword), std::string::npos) << log;
    EXPECT_NE(log.find("a [redacted] folder"), std::string::npos) << log;
    EXPECT_EQ(run.output.find(build::kSavePassword), std::string::npos) << run.output;
}

}  // namespace
}  // namespace fry
