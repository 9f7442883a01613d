#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "platform/FolderLock.h"
#include "support/BuiltProgram.h"
#include "support/RunningProgram.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// Every file under `folder` with its bytes and time of change.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const auto changed = entry.last_write_time().time_since_epoch().count();
            files[fs::relative(entry.path(), folder).string()] =
                std::to_string(changed) + ":" + WholeFile::Read(entry.path().string());
        }
    }
    return files;
}

// The holder's id in the lock file: the first copy has the folder to itself from then on.
bool WaitForHolder(const fs::path& folder, pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::string lock = (folder / FolderLock::kFileName).string();
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(lock) && WholeFile::Read(lock) == std::to_string(pid) + "\n") {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A second copy on the save of a running one says so and changes nothing; the first plays on
// and keeps its own log. The folder is reached the same way, by another path to it, and as
// the player's default data folder.
TEST(GameSingleCopy, ASecondCopyOnTheSameSaveRefusesAndChangesNothing) {
    enum class Reach { SameFolder, ThroughALink, DefaultFolders };
    struct Case {
        Reach reach;
        const char* language;
        const char* says;
    };
    const std::vector<Case> cases{
        {Reach::SameFolder, "en", "FryShop is already running with this save"},
        {Reach::ThroughALink, "ko", "이미 실행 중입니다"},
        {Reach::DefaultFolders, "en", "This copy closes without saving anything"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        testing::ScopedEnv home("HOME", dir.path());
        testing::ScopedEnv data("XDG_DATA_HOME", dir.File("data-home"));
        testing::ScopedEnv state("XDG_STATE_HOME", dir.File("state-home"));
        testing::ScopedEnv config("XDG_CONFIG_HOME", dir.File("config-home"));
        const fs::path folder = c.reach == Reach::DefaultFolders ? fs::path(dir.File("data-home")) / "fryshop"
                                                                 : fs::path(dir.File("save"));
        std::vector<std::string> first{"--offscreen", "--frames", "10000000", "--lang", c.language};
        std::string second = std::string("--offscreen --frames 5 --lang ") + c.language;
        std::string secondFolder = folder.string();
        if (c.reach != Reach::DefaultFolders) {
            first.insert(first.end(), {"--data-dir", folder.string()});
            fs::create_directories(folder);
            fs::create_symlink(folder, dir.File("link"));
            if (c.reach == Reach::ThroughALink) {
                secondFolder = dir.File("link");
            }
            second += " --data-dir '" + secondFolder + "'";
        }
        testing::RunningProgram running(testing::BuiltProgram("fryshop").path(), first,
                                        dir.File("first.out"));
        ASSERT_TRUE(WaitForHolder(folder, running.pid())) << running.Output();
        // Held still, the first changes nothing while the second runs.
        running.Signal(SIGSTOP);
        const auto before = Snapshot(dir.path());
        const auto refused = testing::BuiltProgram("fryshop").Run(second);
        const auto after = Snapshot(dir.path());
        running.Signal(SIGCONT);
        EXPECT_EQ(refused.code, 1) << refused.output;
        EXPECT_NE(refused.output.find(c.says), std::string::npos) << refused.output;
        EXPECT_NE(refused.output.find(secondFolder), std::string::npos) << refused.output;
        EXPECT_EQ(after, before) << refused.output;
        // The first plays on (and is ended with the case).
        EXPECT_TRUE(running.running()) << running.Output();
    }
}

}  // namespace
}  // namespace fry
