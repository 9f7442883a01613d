/*
 * Runs the built programs against content folders that lack one file, or that do not exist, and
 * checks the exit code and the printed text. The folder reaches a program through the environment
 * variable named by ContentFolder::kEnvironment, so the ScopedEnv that sets it has to live until
 * the run is over. Folders, saves and links are made under a TempDir, one for each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ContentFolder.h"
#include "engine/headless/TempDir.h"
#include "support/BuiltProgram.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;
using testing::BuiltProgram;

// A content folder like the shipped one (links to its files) with one file left out.
std::string ContentWithout(const TempDir& dir, const std::string& left) {
    // Evaluated as an argument of ScopedEnv's constructor, so Locate runs before the variable
    // points at the copy. The canonical path is absolute, which the links need: a relative target
    // would be looked up from the link's own folder.
    const fs::path source = fs::canonical(ContentFolder::Locate());
    const fs::path copy = dir.File("content");
    for (const std::string& file : ContentFolder::ShippedFiles()) {
        // A name that matches no shipped file leaves the copy complete, so `left` must be spelled
        // exactly as ShippedFiles lists it.
        if (file != left) {
            fs::create_directories((copy / file).parent_path());
            fs::create_symlink(source / file, copy / file);
        }
    }
    return copy.string();
}

TEST(MissingContent, EachProgramNamesTheMissingFileAndStopsBeforeItPlays) {
    struct Case {
        const char* program;
        std::string arguments;
        std::string left;
    };
    const std::vector<Case> cases{
        {"fryshop-sim", "--days 3 --quiet", "csvSheet/ChickenQuestReward.csv"},
        {"fryshop-sim", "--days 3 --quiet", "i18n/en/ui.json"},
        {"fryshop-sim", "--days 3 --quiet", "art/Chickens/7.svg"},
        {"fryshop", "--offscreen --frames 30", "fonts/NanumGothic.ttf"},
        {"fryshop", "--offscreen --frames 30", "art/Title/background.svg"},
        {"fryshop", "--offscreen --frames 30", "csvSheet/ChickenQuestReward.csv"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        testing::ScopedEnv content(ContentFolder::kEnvironment, ContentWithout(dir, c.left));
        const bool game = std::string(c.program) == "fryshop";
        const auto run =
            BuiltProgram(c.program).Run(c.arguments + (game ? " --data-dir '" + dir.File("data") + "'" : ""));
        EXPECT_EQ(run.code, 1) << c.program << " without " << c.left << ":\n" << run.output;
        // The message must give the path inside the copy, such as content/i18n/en/ui.json under
        // the temporary folder, and not the folder that the links lead to.
        EXPECT_NE(run.output.find(dir.File("content/" + c.left) + " is missing"), std::string::npos)
            << c.program << ":\n"
            << run.output;
        // Nothing was played: no figures, no save.
        EXPECT_EQ(run.output.find("gold"), std::string::npos) << c.program << ":\n" << run.output;
        EXPECT_FALSE(fs::exists(dir.File("data/SaveManager.PlayerData"))) << c.program;
    }
}

TEST(MissingContent, AMissingFolderIsNamedAndWhatAProgramDoesNotReadIsNotAskedFor) {
    TempDir dir;
    {
        // The inner braces end this setting before ContentWithout asks Locate for the real folder
        // further down.
        testing::ScopedEnv content(ContentFolder::kEnvironment, dir.File("nowhere"));
        for (const char* program : {"fryshop", "fryshop-sim"}) {
            const auto run = BuiltProgram(program).Run(
                std::string(program) == "fryshop" ? "--offscreen --frames 1" : "--days 1 --quiet");
            EXPECT_EQ(run.code, 1) << program;
            EXPECT_NE(run.output.find(dir.File("nowhere") + " was not found"), std::string::npos)
                << program << ":\n"
                << run.output;
        }
        // The save tool reads no content.
        std::ofstream(dir.File("in.json")) << R"({"gold":7})";
        EXPECT_EQ(BuiltProgram("fryshop-save")
                      .Run("encode '" + dir.File("in.json") + "' -o '" + dir.File("save") + "'")
                      .code,
                  0);
        EXPECT_EQ(BuiltProgram("fryshop-save").Run("check '" + dir.File("save") + "'").code, 0);
    }
    // The simulator draws nothing: it plays without the fonts.
    testing::ScopedEnv content(ContentFolder::kEnvironment, ContentWithout(dir, "fonts/NanumGothic.ttf"));
    const auto run = BuiltProgram("fryshop-sim").Run("--days 1 --quiet");
    EXPECT_EQ(run.code, 0) << run.output;
}

}  // namespace
}  // namespace fry
