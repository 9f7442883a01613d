/*
 * Drives SettingsStore through real files: a store reads its folder when built, setters change it
 * in memory, and Save puts the result on disk. The tests cover the round trip, damaged or
 * unreadable files, the choice of default folder and saves that fail. Files and environment
 * variables are therefore prepared before the store that should see them is constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "platform/SettingsStore.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

TEST(SettingsStore, WithoutAFileEverySettingHasItsDefaultAndWhatIsSavedComesBack) {
    TempDir dir;
    const std::string folder = dir.File("config/fryshop");
    SettingsStore fresh(folder);
    EXPECT_EQ(fresh.folder(), folder);
    EXPECT_EQ(fresh.language(), "");
    EXPECT_EQ(fresh.window(), WindowSettings{});
    // Nothing changed, nothing written.
    EXPECT_TRUE(fresh.Save());
    // Save succeeds without creating the folder, since there is no change to keep.
    EXPECT_FALSE(fs::exists(folder));

    WindowSettings w;
    w.width = 600;
    w.height = 1000;
    // A negative position is valid, as on a monitor left of the main one, and must come back
    // unchanged.
    w.x = -1200;
    w.y = 40;
    w.fullscreen = true;
    w.maximized = true;
    fresh.SetLanguage("en");
    fresh.SetWindow(w);
    ASSERT_TRUE(fresh.Save());
    // A second store has only the file to go by, so equality here proves the round trip through
    // disk.
    const SettingsStore again(folder);
    EXPECT_EQ(again.language(), "en");
    EXPECT_EQ(again.window(), w);
    // The folder holds the file alone: the temporary one was renamed into place.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SettingsStore, DamagedSettingsFallBackToTheirDefaultsOneByOne) {
    struct Case {
        std::string text;
        std::string language;
        WindowSettings window;
    };
    // Expected when the size is good but the position is not: everything besides the size stays at
    // its default.
    WindowSettings sized;
    sized.width = 300;
    sized.height = 500;
    // Expected when the size is refused but the flag beside it is good.
    WindowSettings full;
    full.fullscreen = true;
    // Width and height stand or fall together, and so do x and y: a width of 300 without a height
    // is dropped, and x "left" discards y 4 too. A width of 0 loses the size but keeps fullscreen.
    // Unknown keys are ignored, while text cut short loses even the language it had spelled out.
    const std::vector<Case> cases{
        {"", "", {}},
        {"not json", "", {}},
        {"[1, 2]", "", {}},
        {R"({"language": 7, "window": "big"})", "", {}},
        {R"({"language": "ko", "window": {"width": 300}})", "ko", {}},
        {R"({"window": {"width": 300, "height": 500, "x": "left", "y": 4}})", "", sized},
        {R"({"window": {"width": 0, "height": 500, "fullscreen": true}})", "", full},
        {R"({"window": {"width": 300.5, "height": 500, "fullscreen": "yes", "maximized": 1}})", "", {}},
        {R"({"window": {"width": 99999999999, "height": 500}})", "", {}},
        {R"({"window": {"width": 300, "height": 500, "x": 99999999, "y": 0}})", "", sized},
        {R"({"language": "en", "window": {"width": 300, "height": 500}, "later": {"added": true}})", "en",
         sized},
        {R"({"language": "en")", "", {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store reads it.
        std::ofstream(dir.File(SettingsStore::kFileName)) << c.text;
        const SettingsStore s(dir.path());
        EXPECT_EQ(s.language(), c.language) << c.text;
        EXPECT_EQ(s.window(), c.window) << c.text;
    }
    // Neither a folder or a named pipe in the file's place nor a huge file is read.
    TempDir dir;
    fs::create_directories(dir.File("a/settings.json"));
    EXPECT_EQ(SettingsStore(dir.File("a")).language(), "");
    fs::create_directories(dir.File("b"));
    // Opening a pipe for reading blocks until a writer appears, so a store that simply opened it
    // would hang here.
    ASSERT_EQ(::mkfifo(dir.File("b/settings.json").c_str(), 0600), 0);
    EXPECT_EQ(SettingsStore(dir.File("b")).language(), "");
    // Valid JSON with a good language, so the empty result below comes from its size, over 70000
    // bytes, and not from a parse error.
    std::ofstream(dir.File(SettingsStore::kFileName))
        << R"({"language": "ko", "pad": ")" << std::string(70000, 'x') << "\"}";
    EXPECT_EQ(SettingsStore(dir.path()).language(), "");
}

TEST(SettingsStore, TheFolderFollowsTheBaseDirectoryRules) {
    TempDir dir;
    {
        testing::ScopedEnv config("XDG_CONFIG_HOME", dir.File("xdg"));
        EXPECT_EQ(SettingsStore::DefaultFolder(), dir.File("xdg/fryshop"));
        EXPECT_EQ(SettingsStore().folder(), dir.File("xdg/fryshop"));
    }
    // The fallback is built from HOME, so it is pointed at the temporary folder for the unset,
    // empty and relative values below.
    testing::ScopedEnv home("HOME", dir.path());
    for (const std::optional<std::string>& unusable :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relative/config"}}) {
        testing::ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(SettingsStore::DefaultFolder(), dir.File(".config/fryshop"))
            << unusable.value_or("(unset)");
    }
}

TEST(SettingsStore, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
    TempDir dir;
    SettingsStore s(dir.File("blocked"));
    std::ofstream(dir.File("blocked")) << "a file where the folder should be";
    // The change matters: with nothing to write, Save would return true without touching the disk.
    s.SetLanguage("ko");
    Log::ResetCounters();
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(WholeFile::Read(dir.File("blocked")), "a file where the folder should be");

    // A file the store cannot replace stays as it was.
    SettingsStore kept(dir.File("kept"));
    kept.SetLanguage("en");
    ASSERT_TRUE(kept.Save());
    const std::string before = WholeFile::Read(dir.File("kept/settings.json"));
    // Creating or renaming a file needs write permission on its folder, so removing that blocks
    // the replacement whatever the file's own mode.
    fs::permissions(dir.File("kept"), fs::perms::owner_read | fs::perms::owner_exec);
    kept.SetLanguage("ko");
    const bool saved = kept.Save();
    // Restored before the checks, so the folder's contents can be deleted again whatever the
    // outcome.
    fs::permissions(dir.File("kept"), fs::perms::owner_all);
    if (getuid() != 0) {  // root writes anyway
        EXPECT_FALSE(saved);
        EXPECT_EQ(WholeFile::Read(dir.File("kept/settings.json")), before);
    }
}

}  // namespace
}  // namespace fry
