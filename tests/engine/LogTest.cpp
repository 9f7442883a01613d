/*
 * Checks the log file from outside: each test points the log at a file in a fresh temporary
 * folder, writes lines, then reads the files back from disk. The log is reached through static
 * calls, so the chosen file and the console level are shared state that carries on from one call
 * to the next. The tests cover moving older files up at each start, cutting by size, a refused
 * file and the accepted level names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// Each call stands for one run of the game: it starts a new file and the older ones move up.
TEST(Log, TheFileKeepsTheLastRunsEachInItsOwnFile) {
    TempDir dir;
    const fs::path file = fs::path(dir.path()) / "logs" / "fryshop.log";
    // With two older files allowed, run 4 ends with fryshop.log holding run 4, fryshop.1.log run 3
    // and fryshop.2.log run 2, while run 1 has dropped off the end. The logs folder does not exist
    // before the first call, so KeepInFile has to make it.
    for (int run = 1; run <= 4; ++run) {
        ASSERT_TRUE(Log::KeepInFile(file.string(), 1 << 20, 2));
        EXPECT_EQ(Log::FilePath(), file.string());
        Log::Info("run " + std::to_string(run) + " info");
        Log::Warning("run " + std::to_string(run) + " warning");
    }
    const std::string now = WholeFile::Read(file.string());
    EXPECT_NE(now.find("] [info] run 4 info"), std::string::npos) << now;
    EXPECT_NE(now.find("] [warning] run 4 warning"), std::string::npos) << now;
    EXPECT_EQ(now.find("run 3"), std::string::npos) << now;
    EXPECT_NE(WholeFile::Read(dir.File("logs/fryshop.1.log")).find("run 3 info"), std::string::npos);
    EXPECT_NE(WholeFile::Read(dir.File("logs/fryshop.2.log")).find("run 2 info"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("logs/fryshop.3.log")));
    // The lines carry the date: the file outlives the day.
    EXPECT_EQ(now.find("[20"), 0U) << now;
}

TEST(Log, ALongRunIsCutIntoPiecesOfTheGivenSize) {
    TempDir dir;
    const fs::path file = fs::path(dir.path()) / "fryshop.log";
    ASSERT_TRUE(Log::KeepInFile(file.string(), 4096, 3));
    for (int i = 0; i < 400; ++i) {
        Log::Info("a line of the log that fills the file " + std::to_string(i));
    }
    EXPECT_LE(fs::file_size(file), 4096U);
    EXPECT_NE(WholeFile::Read(file.string()).find("fills the file 399"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.File("fryshop.3.log")));
    EXPECT_FALSE(fs::exists(dir.File("fryshop.4.log")));
}

TEST(Log, AFileThatCannotBeMadeLeavesTheLogAsItWas) {
    TempDir dir;
    ASSERT_TRUE(Log::KeepInFile(dir.File("kept.log")));
    // The temporary stream closes at the end of this statement, so a regular file named blocked is
    // on disk before the next call needs a folder of that name.
    std::ofstream(dir.File("blocked")) << "a file where the folder should be";
    EXPECT_FALSE(Log::KeepInFile(dir.File("blocked/fryshop.log")));
    EXPECT_EQ(Log::FilePath(), dir.File("kept.log"));
    Log::Info("still kept");
    EXPECT_NE(WholeFile::Read(dir.File("kept.log")).find("still kept"), std::string::npos);
}

TEST(Log, OnlyLevelNamesSetTheConsole) {
    for (const char* level : {"off", "critical", "error", "warning", "warn", "info", "debug", "trace"}) {
        EXPECT_TRUE(Log::SetConsoleLevel(level)) << level;
    }
    for (const char* level : {"", "loud", "WARNING", "3"}) {
        EXPECT_FALSE(Log::SetConsoleLevel(level)) << level;
    }
    // The last name accepted above was trace, and the level outlives this test, so it is put to
    // warning for whatever runs next in the process.
    Log::SetConsoleLevel("warning");
}

}  // namespace
}  // namespace fry
