#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LanguageChoice.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

TEST(LanguageChoice, KoreanLocalesGiveKoreanEverythingElseEnglish) {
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
        EXPECT_EQ(LanguageChoice::FromLocales(c.locales), c.language)
            << (c.locales.empty() ? "" : c.locales[0]);
    }
}

TEST(LanguageChoice, TheBrowsersLanguagesCountAsItsLocales) {
    struct Case {
        std::vector<std::string> languages;  // as navigator.languages lists them
        const char* language;
    };
    const std::vector<Case> cases{
        {{"ko-KR", "en-US"}, "ko"}, {{"en-US", "ko"}, "en"}, {{"ko"}, "ko"}, {{"ja-JP"}, "en"}, {{""}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageChoice::FromLocales(c.languages), c.language) << c.languages[0];
    }
}

TEST(LanguageChoice, TheAskedForThenTheRememberedThenTheSystems) {
    int asked = 0;
    const auto korean = [&asked] {
        ++asked;
        return std::vector<std::string>{"ko_KR.UTF-8"};
    };
    EXPECT_EQ(LanguageChoice::Choose("en", "ko", korean), "en");
    EXPECT_EQ(LanguageChoice::Choose("", "en", korean), "en");
    EXPECT_EQ(LanguageChoice::Choose("fr", "../../etc", korean), "ko");
    EXPECT_EQ(LanguageChoice::Choose("", "", korean), "ko");
    // The system is asked only when nothing else decides.
    EXPECT_EQ(asked, 2);
}

TEST(LanguageChoice, TheFileBesideTheSaveKeepsOneWord) {
    TempDir dir;
    EXPECT_FALSE(LanguageChoice::ReadFile(dir.path()).has_value());
    ASSERT_TRUE(LanguageChoice::WriteFile(dir.path(), "ko"));
    EXPECT_EQ(LanguageChoice::ReadFile(dir.path()), "ko");
    ASSERT_TRUE(LanguageChoice::WriteFile(dir.path(), "en"));
    EXPECT_EQ(LanguageChoice::ReadFile(dir.path()), "en");
    // A word that is no language of the game's, or nothing at all, is read as no choice.
    for (const char* text : {"../../etc\n", "", "  \n"}) {
        std::ofstream(dir.File(LanguageChoice::kFileName), std::ios::trunc) << text;
        EXPECT_EQ(LanguageChoice::ReadFile(dir.path()), "") << text;
    }
    // A file far larger than a word, or a pipe in its place, is not read.
    std::ofstream(dir.File(LanguageChoice::kFileName), std::ios::trunc)
        << "ko" << std::string(LanguageChoice::kMaxFileBytes, ' ');
    EXPECT_FALSE(LanguageChoice::ReadFile(dir.path()).has_value());
    fs::remove(dir.File(LanguageChoice::kFileName));
    ASSERT_EQ(::mkfifo(dir.File(LanguageChoice::kFileName).c_str(), 0600), 0);
    EXPECT_FALSE(LanguageChoice::ReadFile(dir.path()).has_value());
    // A folder that cannot hold the file: the choice is not kept, and nothing breaks.
    EXPECT_FALSE(LanguageChoice::WriteFile(dir.File("no/such/folder"), "ko"));
}

}  // namespace
}  // namespace fry
