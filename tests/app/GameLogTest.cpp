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

}  // namespace
}  // namespace fry
