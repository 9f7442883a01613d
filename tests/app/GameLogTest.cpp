#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "GameApp.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "support/BuiltProgram.h"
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

}  // namespace
}  // namespace fry
