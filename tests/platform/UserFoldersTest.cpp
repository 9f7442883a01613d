#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "platform/UserFolders.h"
#include "state/AtomicFileWriter.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// Each variable is used only when it is an absolute path; else the default under the home.
TEST(UserFolders, TheFoldersFollowTheBaseDirectoryRules) {
    struct Case {
        std::optional<std::string> data, state, config;
        std::string dataFolder, stateFolder, configFolder, oldFolder;
    };
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, std::nullopt, "/home/p/.local/share/fryshop",
         "/home/p/.local/state/fryshop", "/home/p/.config/fryshop", "/home/p/.local/share/FryShop/FryShop"},
        {"/x/data", "/x/state", "/x/config", "/x/data/fryshop", "/x/state/fryshop", "/x/config/fryshop",
         "/x/data/FryShop/FryShop"},
        // Relative and empty values are ignored (the old version took a relative one as it stood).
        {"rel/data", "rel/state", "rel/config", "/home/p/.local/share/fryshop",
         "/home/p/.local/state/fryshop", "/home/p/.config/fryshop", "rel/data/FryShop/FryShop"},
        {"", "", "", "/home/p/.local/share/fryshop", "/home/p/.local/state/fryshop",
         "/home/p/.config/fryshop", "FryShop/FryShop"},
    };
    testing::ScopedEnv home("HOME", "/home/p");
    for (const Case& c : cases) {
        testing::ScopedEnv data("XDG_DATA_HOME", c.data);
        testing::ScopedEnv state("XDG_STATE_HOME", c.state);
        testing::ScopedEnv config("XDG_CONFIG_HOME", c.config);
        const std::string label = c.data.value_or("(unset)");
        EXPECT_EQ(UserFolders::DataFolder(), c.dataFolder) << label;
        EXPECT_EQ(UserFolders::StateFolder(), c.stateFolder) << label;
        EXPECT_EQ(UserFolders::ConfigFolder(), c.configFolder) << label;
        EXPECT_EQ(UserFolders::OldDataFolder(), c.oldFolder) << label;
    }
}

// A save of the earlier folder moves once into the new one, and is never left behind.
TEST(UserFolders, AnOldSaveMovesOnceAndStaysWhereItIsWhenItCannot) {
    enum class Where { New, Old };
    struct Case {
        const char* name;
        bool oldHasSave;
        bool newHasSave;
        bool newParentIsAFile;  // the move cannot be made
        Where used;
        bool oldRemains;
    };
    const std::vector<Case> cases{
        {"moved", true, false, false, Where::New, false},
        {"nothing to move", false, false, false, Where::New, false},
        {"the new folder already has a game", true, true, false, Where::New, true},
        {"the move fails", true, false, true, Where::Old, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path oldFolder = fs::path(dir.path()) / "share" / "FryShop" / "FryShop";
        const fs::path newParent = fs::path(dir.path()) / (c.newParentIsAFile ? "blocked" : "share");
        const fs::path newFolder = newParent / "fryshop";
        if (c.oldHasSave) {
            fs::create_directories(oldFolder / "logs");
            AtomicFileWriter::Write((oldFolder / "SaveManager.PlayerData").string(), "old game");
            AtomicFileWriter::Write((oldFolder / "logs" / "fryshop.log").string(), "old log");
        }
        if (c.newHasSave) {
            fs::create_directories(newFolder);
            AtomicFileWriter::Write((newFolder / "SaveManager.PlayerData").string(), "new game");
        }
        if (c.newParentIsAFile) {
            AtomicFileWriter::Write(newParent.string(), "not a folder");
        }
        const std::string used = UserFolders::MoveOldSaves(oldFolder.string(), newFolder.string());
        EXPECT_EQ(used, (c.used == Where::New ? newFolder : oldFolder).string()) << c.name;
        EXPECT_EQ(fs::exists(oldFolder), c.oldRemains) << c.name;
        if (c.oldHasSave) {
            // The old game is where the game will look for it, whole, with what was beside it.
            const fs::path save = fs::path(used) / "SaveManager.PlayerData";
            EXPECT_EQ(WholeFile::Read(save.string()), c.newHasSave ? "new game" : "old game") << c.name;
            if (!c.newHasSave) {
                EXPECT_TRUE(fs::exists(fs::path(used) / "logs" / "fryshop.log")) << c.name;
            }
        }
        if (c.used == Where::New && c.oldHasSave && !c.newHasSave) {
            // The empty "FryShop" folder above the old one went with it.
            EXPECT_FALSE(fs::exists(oldFolder.parent_path())) << c.name;
        }
    }
}

}  // namespace
}  // namespace fry
