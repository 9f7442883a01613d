#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/TempDir.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// A process that has surely ended: a child that exits at once, waited for.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// Only a folder whose process has ended goes; live owners' folders and names of another
// form stay.
TEST(TempDir, RemoveStaleTakesOnlyTheFoldersOfEndedProcesses) {
    const std::string prefix = "fryshop-stale-test-" + std::to_string(getpid());
    const fs::path base = fs::temp_directory_path();
    const fs::path ended = base / (prefix + "-" + std::to_string(EndedProcess()) + "-a");
    const std::vector<fs::path> kept = {
        base / (prefix + "-" + std::to_string(getpid()) + "-b"),  // this live process
        base / (prefix + "-12x4-c"),                              // not a process id
        base / (prefix + "--7-d"),                                // a sign, not a process id
        base / (prefix + "-" + std::to_string(EndedProcess())),   // no random part
    };
    fs::create_directories(ended / "inside");
    for (const fs::path& folder : kept) {
        fs::create_directories(folder);
    }
    TempDir::RemoveStale(TempDir::Place::Disk, prefix);
    EXPECT_FALSE(fs::exists(ended));
    for (const fs::path& folder : kept) {
        EXPECT_TRUE(fs::exists(folder)) << folder;
        fs::remove_all(folder);
    }
}

// The folder a TempDir makes carries its process id, so that RemoveStale leaves it.
TEST(TempDir, ALiveFolderIsKept) {
    const std::string prefix = "fryshop-live-test";
    const TempDir dir(TempDir::Place::Disk, prefix);
    EXPECT_EQ(
        fs::path(dir.path()).filename().string().rfind(prefix + "-" + std::to_string(getpid()) + "-", 0), 0u);
    TempDir::RemoveStale(TempDir::Place::Disk, prefix);
    EXPECT_TRUE(fs::is_directory(dir.path()));
}

}  // namespace
}  // namespace fry
