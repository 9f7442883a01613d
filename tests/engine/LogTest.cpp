#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/FileDescriptor.h"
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

// The lines that Log said while `body` ran.
template <class F>
std::vector<std::string> LinesDuring(F body) {
    std::vector<std::string> lines;
    const int id = Log::AddListener(
        [&lines](const std::string& message, const std::string&, LogType) { lines.push_back(message); });
    body();
    Log::RemoveListener(id);
    return lines;
}

// A named pipe, a device or a folder in the log file's place is said and left alone, and the
// game goes on without a log file (opening a pipe to write once held the start for ever).
TEST(Log, OnlyARegularFileKeepsTheLog) {
    TempDir dir;
    ASSERT_TRUE(Log::KeepInFile(dir.File("kept.log")));
    const std::string pipe = dir.File("pipe.log");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader on the pipe, so that an opening that does not look first does not wait here.
    const FileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_GE(reader.get(), 0);
    fs::create_symlink("/dev/null", dir.File("device.log"));
    fs::create_directory(dir.File("folder.log"));
    const struct {
        std::string file;
        std::string says;
    } cases[] = {{pipe, pipe + " is a named pipe, not a regular file"},
                 {dir.File("device.log"), dir.File("device.log") + " is a device, not a regular file"},
                 {dir.File("folder.log"), dir.File("folder.log") + ": Is a directory"}};
    for (const auto& c : cases) {
        bool kept = true;
        const auto lines = LinesDuring([&] { kept = Log::KeepInFile(c.file); });
        EXPECT_FALSE(kept) << c.file;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("the game goes on without one"), std::string::npos) << lines[0];
        EXPECT_EQ(Log::FilePath(), dir.File("kept.log"));
    }
    Log::Info("not for the pipe");
    char byte = 0;
    EXPECT_LE(::read(reader.get(), &byte, 1), 0);
}

// Log files are the player's own, as the saves are: the new run's, the earlier runs' and the
// pieces of a long run, also when an older game left them readable by all.
TEST(Log, TheFilesArePrivateToThePlayer) {
    TempDir dir;
    const fs::path file = fs::path(dir.path()) / "logs" / "fryshop.log";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "an older run\n";
    fs::permissions(file, fs::perms(0644));
    ASSERT_TRUE(Log::KeepInFile(file.string(), 4096, 3));
    for (int i = 0; i < 200; ++i) {
        Log::Info("a line of the log that fills the file " + std::to_string(i));
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        ++files;
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms(0600)) << entry.path();
    }
    EXPECT_EQ(files, 4);
    ASSERT_TRUE(Log::KeepInFile(dir.File("other.log")));
}

// The save password never reaches a line, in the file or anywhere else, even where a line
// quotes it (a data folder whose path holds it).
TEST(Log, TheSavePasswordNeverReachesALine) {
    TempDir dir;
    ASSERT_TRUE(Log::KeepInFile(dir.File("kept.log")));
    const std::string secret = build::kSavePassword;
    ASSERT_FALSE(secret.empty());
    const auto lines = LinesDuring([&] {
        Log::Warning("saves in /home/" + secret + "/data, and " + secret);
        Log::Exception("failed", "at " + secret);
    });
    const std::string file = WholeFile::Read(dir.File("kept.log"));
    EXPECT_EQ(file.find(secret), std::string::npos) << file;
    EXPECT_NE(file.find("saves in /home/[redacted]/data, and [redacted]"), std::string::npos) << file;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "saves in /home/[redacted]/data, and [redacted]");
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
