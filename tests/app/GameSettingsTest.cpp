/*
 * Checks what the game settles as it starts: which command lines it accepts, how its window opens
 * and which language it speaks. Command lines go through Problem, which parses them into a
 * GameOptions and hands back an error text or the filled options. The window test joins such
 * options with a SettingsStore in a temporary folder, to show which of command line, stored
 * settings and defaults wins. The language tests do the same with plain texts, then move a choice
 * kept in an old file into the store and look at the disk for what was written, removed or left.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameApp.h"
#include "GameLanguage.h"
#include "GameOptions.h"
#include "engine/headless/TempDir.h"
#include "platform/SettingsStore.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// Parses a command line as the game does; "" when it is accepted, else CLI11's message.
std::string Problem(std::vector<std::string> args, GameOptions* out = nullptr) {
    CLI::App app{"test"};
    GameOptions options;
    options.Register(app);
    // The parser takes the first entry for the program's name, so the options start at the second.
    // The other pointers point into args, which must stay unchanged until the parse is over.
    std::vector<const char*> argv{"fryshop"};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    // Check runs only when the parse went through, and a CLI::Error from either becomes the
    // returned text.
    try {
        app.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        options.Check();
    } catch (const CLI::Error& e) {
        return e.what();
    }
    // Written only on success: after a refused command line the caller's options are as they were.
    if (out != nullptr) {
        *out = options;
    }
    return {};
}

TEST(GameOptions, AcceptsTheGamesOptions) {
    TempDir dir;
    std::ofstream(dir.File("play.txt")) << "at 1 click TouchButton\n";
    GameOptions o;
    ASSERT_EQ(Problem({"--scale", "1.5", "--lang", "ko", "--data-dir", dir.path(), "--profile", "민지",
                       "--cloud-dir", dir.File("cloud"), "--log-remote", "--config-dir", dir.File("config")},
                      &o),
              "");
    EXPECT_TRUE(o.hasScale);
    EXPECT_EQ(o.configDir, dir.File("config"));
    // The unscaled window is 540 by 960, so a scale of 1.5 gives 810 by 1440.
    EXPECT_EQ(o.windowWidth(), 810);
    EXPECT_EQ(o.windowHeight(), 1440);
    EXPECT_EQ(o.language, "ko");
    EXPECT_EQ(o.profile, "민지");
    // The folder given with --cloud-dir wins over the data folder passed in; the next command line
    // gives none and gets the folder "cloud" under it.
    EXPECT_EQ(o.CloudDirFor("/data"), dir.File("cloud"));
    EXPECT_TRUE(o.logRemote);
    // Problem fills a new GameOptions and replaces this one whole, so nothing of the command line
    // before carries over.
    ASSERT_EQ(Problem({"--offscreen", "--frames", "120", "--screenshot", dir.File("a.png"), "--script",
                       dir.File("play.txt")},
                      &o),
              "");
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.CloudDirFor("/data"), "/data/cloud");
    ASSERT_EQ(Problem({}, &o), "");
    EXPECT_FALSE(o.hasScale);
    EXPECT_TRUE(o.configDir.empty());
    EXPECT_EQ(o.windowWidth(), 540);
    EXPECT_EQ(o.windowHeight(), 960);
    EXPECT_TRUE(o.language.empty());
}

TEST(GameOptions, RejectsWhatCannotWorkWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is a part to look for, so the words around it may change. Some rows sit right
    // at a limit: 18446744073709551616 is one more than the largest unsigned 64-bit number. "1,5"
    // must not be read as 1 with the rest dropped, and "nan" needs its own refusal because it
    // compares false with both ends of a range.
    const std::vector<Case> cases{
        {{"--scale", "0"}, "--scale"},
        {{"--scale", "9"}, "--scale"},
        {{"--scale", "big"}, "--scale"},
        {{"--scale", "nan"}, "the scale is a number from 0.25 to 4, not 'nan'"},
        {{"--scale", "1,5"}, "not '1,5'"},
        {{"--seed", "-1"}, "the seed is a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--lang", "fr"}, "--lang"},
        {{"--offscreen"}, "needs --frames N"},
        {{"--frames", "10"}, "work only with --offscreen"},
        {{"--offscreen", "--frames", "0"}, "--frames"},
        {{"--offscreen", "--frames", "10", "--fullscreen"}, "no meaning with --offscreen"},
        {{"--offscreen", "--frames", "10", "--screenshot", "a.bmp"}, "ending in .png"},
        {{"--offscreen", "--frames", "10", "--script", "/no/such/script"}, "--script"},
        {{"--profile", "../up"}, "cannot be a profile name"},
        {{"--profile", "a/b"}, "cannot be a profile name"},
        {{"--cloud-dir", "/tmp"}, "needs --profile"},
        {{"--frobnicate"}, "frobnicate"},
    };
    for (const Case& c : cases) {
        const std::string problem = Problem(c.args);
        // An accepted command line gives "", in which no message is found, so it fails here too.
        EXPECT_NE(problem.find(c.message), std::string::npos)
            << (c.args.empty() ? "" : c.args[0]) << " -> '" << problem << "'";
    }
}

TEST(GameOptions, TheWindowOpensAsItWasLeftUnlessTheCommandLineSaysOtherwise) {
    TempDir dir;
    SettingsStore settings(dir.path());
    // Each call reads the one store above, so a window set in it shows in the calls that follow. A
    // refused command line fails the test but goes on with default options.
    const auto look = [&](std::vector<std::string> args) {
        GameOptions o;
        EXPECT_EQ(Problem(std::move(args), &o), "");
        return GameApp::WindowLook(o, settings);
    };
    // The first start: the game's shape fitted to the display, centred.
    SdlRenderer::Options first = look({});
    EXPECT_EQ(first.width, 540);
    EXPECT_EQ(first.height, 960);
    EXPECT_TRUE(first.fitDisplay);
    EXPECT_FALSE(first.x.has_value());
    EXPECT_FALSE(first.fullscreen);
    // A size asked for by scale is kept as it is, not fitted to the display.
    EXPECT_FALSE(look({"--scale", "0.5"}).fitDisplay);

    WindowSettings left;
    left.width = 700;
    left.height = 1100;
    left.x = 30;
    left.y = 40;
    left.fullscreen = true;
    settings.SetWindow(left);
    const SdlRenderer::Options again = look({});
    EXPECT_EQ(again.width, 700);
    EXPECT_EQ(again.height, 1100);
    EXPECT_EQ(again.x, 30);
    EXPECT_EQ(again.y, 40);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_FALSE(again.fitDisplay);
    // The scale replaces only the stored size, 540 by 960 halved; the position still comes from
    // the store.
    const SdlRenderer::Options scaled = look({"--scale", "0.5"});
    EXPECT_EQ(scaled.width, 270);
    EXPECT_EQ(scaled.height, 480);
    EXPECT_EQ(scaled.x, 30);
    // Offscreen pictures have the size asked for, whatever the window was.
    const SdlRenderer::Options picture = look({"--offscreen", "--frames", "1"});
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    EXPECT_FALSE(picture.x.has_value());
    EXPECT_FALSE(picture.fitDisplay);
    EXPECT_FALSE(picture.fullscreen);
}

TEST(GameLanguage, TheCommandLineThenTheRememberedChoice) {
    TempDir dir;
    SettingsStore settings(dir.File("config"));
    EXPECT_EQ(GameLanguage::Remembered(settings), "");
    settings.SetLanguage("ko");
    EXPECT_EQ(GameLanguage::Remembered(settings), "ko");
    // An empty first argument means that the command line names no language, so the stored one
    // counts.
    EXPECT_EQ(GameLanguage::Choose("", settings), "ko");
    EXPECT_EQ(GameLanguage::Choose("en", settings), "en");
    // A store that says something else is ignored, not trusted.
    settings.SetLanguage("../../etc");
    EXPECT_EQ(GameLanguage::Remembered(settings), "");
    // With nothing usable in either place Choose must still give a language the game has; which
    // one is left open here.
    EXPECT_TRUE(LanguageChoice::IsSupported(GameLanguage::Choose("", settings)));
}

TEST(GameLanguage, TheChoiceKeptBesideTheSaveMovesIntoTheSettingsOnce) {
    struct Case {
        const char* oldText;
        const char* stored;  // the store's language before the move
        const char* after;
    };
    // The line end is no part of the choice: "en\n" is stored as "en". A text that is no supported
    // language leaves the store empty, yet its file is removed like the others.
    const std::vector<Case> cases{
        {"en\n", "", "en"},
        {"ko", "", "ko"},
        {"../../etc\n", "", ""},
        {"", "", ""},
        // A choice already in the store is newer than the old file.
        {"en\n", "ko", "ko"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::ofstream(dir.File(GameLanguage::kOldFileName)) << c.oldText;
        {
            // The store is saved before the move, so its own value is on disk first, and the block
            // ends its life before the folder is read again.
            SettingsStore settings(dir.File("config"));
            settings.SetLanguage(c.stored);
            ASSERT_TRUE(settings.Save());
            GameLanguage::MoveOldChoice(dir.path(), settings);
            EXPECT_EQ(settings.language(), c.after) << c.oldText;
        }
        EXPECT_FALSE(fs::exists(dir.File(GameLanguage::kOldFileName))) << c.oldText;
        // A new store on the same folder knows only what is on disk, so this shows that the moved
        // choice was saved and not just held in memory.
        EXPECT_EQ(SettingsStore(dir.File("config")).language(), c.after) << c.oldText;
    }
    // Where the settings cannot be written, the old choice stays where it was.
    TempDir dir;
    std::ofstream(dir.File(GameLanguage::kOldFileName)) << "en\n";
    // A plain file has the name the settings folder needs, so saving fails. Removing the old file
    // before a successful save would lose the choice.
    std::ofstream(dir.File("config")) << "a file where the folder should be";
    SettingsStore settings(dir.File("config"));
    GameLanguage::MoveOldChoice(dir.path(), settings);
    EXPECT_TRUE(fs::exists(dir.File(GameLanguage::kOldFileName)));
    // A second start without an old file changes nothing.
    TempDir clean;
    SettingsStore fresh(clean.File("config"));
    GameLanguage::MoveOldChoice(clean.path(), fresh);
    // The missing folder shows that the settings were not written at all.
    EXPECT_FALSE(fs::exists(clean.File("config")));
}

// A named pipe or a device in the old file's place is refused at once instead of blocking the
// start or reading without end, and left where it is.
TEST(GameLanguage, AnOldChoiceThatIsNoFileIsIgnored) {
    TempDir dir;
    SettingsStore settings(dir.File("config"));
    // Nobody writes to this pipe, so an ordinary open for reading would wait forever and the test
    // would hang.
    ASSERT_EQ(::mkfifo(dir.File(GameLanguage::kOldFileName).c_str(), 0600), 0);
    GameLanguage::MoveOldChoice(dir.path(), settings);
    EXPECT_EQ(settings.language(), "");
    EXPECT_TRUE(fs::exists(dir.File(GameLanguage::kOldFileName)));
    fs::remove(dir.File(GameLanguage::kOldFileName));
    // The link leads to a device that gives zero bytes without an end, so reading up to the end of
    // the file would never finish.
    fs::create_symlink("/dev/zero", dir.File(GameLanguage::kOldFileName));
    GameLanguage::MoveOldChoice(dir.path(), settings);
    EXPECT_EQ(settings.language(), "");
    // Neither attempt had a choice to move, so no settings were written.
    EXPECT_FALSE(fs::exists(dir.File("config")));
}

}  // namespace
}  // namespace fry
