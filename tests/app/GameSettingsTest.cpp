#include <gtest/gtest.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameLanguage.h"
#include "GameOptions.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {

// Parses a command line as the game does; "" when it is accepted, else CLI11's message.
std::string Problem(std::vector<std::string> args, GameOptions* out = nullptr) {
    CLI::App app{"test"};
    GameOptions options;
    options.Register(app);
    std::vector<const char*> argv{"fryshop"};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        options.Check();
    } catch (const CLI::Error& e) {
        return e.what();
    }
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
                       "--cloud-dir", dir.File("cloud"), "--log-remote"},
                      &o),
              "");
    EXPECT_EQ(o.windowWidth(), 810);
    EXPECT_EQ(o.windowHeight(), 1440);
    EXPECT_EQ(o.language, "ko");
    EXPECT_EQ(o.profile, "민지");
    EXPECT_EQ(o.CloudDirFor("/data"), dir.File("cloud"));
    EXPECT_TRUE(o.logRemote);
    ASSERT_EQ(Problem({"--offscreen", "--frames", "120", "--screenshot", dir.File("a.png"), "--script",
                       dir.File("play.txt")},
                      &o),
              "");
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.CloudDirFor("/data"), "/data/cloud");
    ASSERT_EQ(Problem({}, &o), "");
    EXPECT_EQ(o.windowWidth(), 540);
    EXPECT_EQ(o.windowHeight(), 960);
    EXPECT_TRUE(o.language.empty());
}

TEST(GameOptions, RejectsWhatCannotWorkWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--scale", "0"}, "--scale"},
        {{"--scale", "9"}, "--scale"},
        {{"--scale", "big"}, "--scale"},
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
        EXPECT_NE(problem.find(c.message), std::string::npos)
            << (c.args.empty() ? "" : c.args[0]) << " -> '" << problem << "'";
    }
}

TEST(GameLanguage, KoreanLocalesGiveKoreanEverythingElseEnglish) {
    struct Case {
        std::vector<std::string> locales;
        const char* language;
    };
    const std::vector<Case> cases{
        {{"ko"}, "ko"},       {{"ko_KR.UTF-8"}, "ko"}, {{"ko-KR"}, "ko"},
        {{"KO_kr"}, "ko"},    {{"en_US.UTF-8"}, "en"}, {{"kok_IN"}, "en"},
        {{"de", "ko"}, "en"}, {{"C", "ko_KR"}, "ko"},  {{"C.UTF-8", "POSIX", ""}, "en"},
        {{}, "en"},           {{"k"}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameLanguage::FromLocales(c.locales), c.language)
            << (c.locales.empty() ? "" : c.locales[0]);
    }
}

TEST(GameLanguage, TheCommandLineThenTheRememberedChoice) {
    TempDir dir;
    EXPECT_EQ(GameLanguage::Remembered(dir.path()), "");
    EXPECT_TRUE(GameLanguage::Remember(dir.path(), "ko"));
    EXPECT_EQ(GameLanguage::Remembered(dir.path()), "ko");
    EXPECT_EQ(GameLanguage::Choose("", dir.path()), "ko");
    EXPECT_EQ(GameLanguage::Choose("en", dir.path()), "en");
    // A file that says something else is ignored, not trusted.
    std::ofstream(dir.File(GameLanguage::kFileName), std::ios::trunc) << "../../etc\n";
    EXPECT_EQ(GameLanguage::Remembered(dir.path()), "");
    // A folder that cannot take the file keeps the game going.
    EXPECT_FALSE(GameLanguage::Remember(dir.File("no/such/folder"), "en"));
}

// A named pipe or a device in the file's place is refused at once instead of blocking the
// start or reading without end; the system's language is used.
TEST(GameLanguage, ARememberedChoiceThatIsNoFileIsIgnored) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File(GameLanguage::kFileName).c_str(), 0600), 0);
    EXPECT_EQ(GameLanguage::Remembered(dir.path()), "");
    std::filesystem::remove(dir.File(GameLanguage::kFileName));
    std::filesystem::create_symlink("/dev/zero", dir.File(GameLanguage::kFileName));
    EXPECT_EQ(GameLanguage::Remembered(dir.path()), "");
}

}  // namespace
}  // namespace fry
