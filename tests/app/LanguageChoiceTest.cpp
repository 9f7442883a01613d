#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game-common/LanguageChoice.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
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

// A language a translator adds is found by its folder's description: chosen by its locale
// tags (the longest match first), asked for by its code, and never picked for a player when
// it is a pseudo-language.
TEST(LanguageChoice, ALanguageAddedToTheContentIsChosenByItsLocales) {
    TempDir content;
    const auto describe = [&](const std::string& code, const std::string& locales, bool pseudo) {
        fs::create_directories(content.File("i18n/" + code));
        std::ofstream(content.File("i18n/" + code + "/language.json"))
            << R"({"name": ")" << code << R"(", "englishName": ")" << code << R"(", "locales": )" << locales
            << R"(, "plural": "one", "pseudo": )" << (pseudo ? "true" : "false") << "}";
    };
    describe("en", R"(["en"])", false);
    describe("ko", R"(["ko"])", false);
    describe("de", R"(["de"])", false);
    describe("pt", R"(["pt"])", false);
    describe("pt-BR", R"(["pt-BR"])", false);
    describe("qps", R"(["qps", "en-XA"])", true);
    const std::string saved = Resources::ContentDir();
    Resources::SetContentDir(content.path());
    Localization::Reload();
    const struct {
        std::vector<std::string> locales;
        std::string language;
    } cases[] = {
        {{"de_AT.UTF-8"}, "de"}, {{"de-CH"}, "de"}, {{"pt_BR.UTF-8"}, "pt-BR"},
        {{"pt_PT"}, "pt"},       {{"pt"}, "pt"},    {{"ptx"}, "en"},
        {{"qps"}, "en"},         {{"en-XA"}, "en"}, {{"fr_FR", "de"}, "en"},
        {{"C", "de"}, "de"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageChoice::FromLocales(c.locales), c.language) << c.locales[0];
    }
    EXPECT_TRUE(LanguageChoice::IsSupported("qps"));
    EXPECT_TRUE(LanguageChoice::IsSupported("de"));
    EXPECT_FALSE(LanguageChoice::IsSupported("fr"));
    EXPECT_FALSE(LanguageChoice::IsSupported(""));
    EXPECT_EQ(LanguageChoice::Choose("", "de", [] { return std::vector<std::string>{}; }), "de");
    Resources::SetContentDir(saved);
    Localization::Reload();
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
