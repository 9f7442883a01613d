/*
 * Checks how terms become shown texts, how language folders are read, and how plural rules and
 * missing resources answer. The fixture's tests put small tables straight into Localization, while
 * the LocalizationFiles tests write an i18n folder, point Resources at it and call Reload. The
 * tables, the chosen language, the content folder and the log listeners are static and outlive a
 * test. The order of setting, reloading, reading and putting back therefore matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Log.h"
#include "engine/PluralRules.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"

using namespace fry;

namespace {

// Gives its tests two small tables and a headless runtime. Recruit is in both languages and
// RecruitContent in English only, which the missing-term cases rely on.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Localization::SetTable("en", {{"Recruit", "Hire"}, {"RecruitContent", "Hire one for {[value0]}?"}});
        Localization::SetTable("ko", {{"Recruit", "고용"}});
        Localization::SetLanguage("en");
    }
    void TearDown() override {
        // The tables are static, so those set by a test would otherwise still be there for the
        // next one.
        Localization::Reload();
        Localization::SetLanguage("ko");
    }
    // Must stay above rt: members are initialised in the order they are declared, and rt refers
    // into h.
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
};

TEST_F(LocalizationTest, ATermShowsItsTranslationWithParameters) {
    GameObject* o = rt.CreateObject("content");
    auto* text = o->AddComponent<Text>();
    auto* params = o->AddComponent<LocalizationParams>();
    auto* loc = o->AddComponent<Localize>();
    loc->SetTerm("RecruitContent");
    // The term is already set, so the new value alone has to refresh the text.
    params->SetParameterValue("value0", "452.5 k");
    EXPECT_EQ(text->text, "Hire one for 452.5 k?");
}

TEST_F(LocalizationTest, AParameterTakesTheKoreanParticleThatFitsIt) {
    // The marker follows the placeholder, so the particle can be settled only once the value is
    // in, and by looking past the closing quote.
    Localization::SetTable("ko", {{"isNameOkContent", "가게 이름을 “{[value0]}”(으)로 정할까요?"}});
    Localization::SetLanguage("ko");
    GameObject* o = rt.CreateObject("content");
    auto* text = o->AddComponent<Text>();
    auto* params = o->AddComponent<LocalizationParams>();
    o->AddComponent<Localize>()->SetTerm("isNameOkContent");
    params->SetParameterValue("value0", "바삭치킨");
    EXPECT_EQ(text->text, "가게 이름을 “바삭치킨”으로 정할까요?");
    // The text has to be built from the term again: in the one now shown the marker is gone. 나라
    // ends in a vowel and takes 로, where 치킨 took 으로.
    params->SetParameterValue("value0", "치킨나라");
    EXPECT_EQ(text->text, "가게 이름을 “치킨나라”로 정할까요?");
}

TEST_F(LocalizationTest, SwitchingTheLanguageRefreshesShownTexts) {
    GameObject* o = rt.CreateObject("title");
    auto* text = o->AddComponent<Text>();
    o->AddComponent<Localize>()->SetTerm("Recruit");
    EXPECT_EQ(text->text, "Hire");
    // Neither component is touched here; the switch itself has to reach the Localize that is
    // already showing its term.
    Localization::SetLanguage("ko");
    EXPECT_EQ(text->text, "고용");
}

// A term the language lacks shows in English, one no language has shows as nothing: never
// its name. Each is logged once, naming the term.
TEST_F(LocalizationTest, AMissingTermShowsInEnglishNeverAsItsNameAndIsLoggedOnce) {
    struct Case {
        const char* language;
        const char* term;
        const char* shown;
        LogType logged;
    };
    // A warning when English steps in, an error when there is nothing to show. Translate fills in
    // no parameters, so the placeholder stays. noSuchTerm is asked under ko and then under en and
    // must be logged both times, so having logged it in one language does not silence the other.
    const Case cases[] = {
        {"ko", "RecruitContent", "Hire one for {[value0]}?", LogType::Warning},
        {"ko", "noSuchTerm", "", LogType::Error},
        {"en", "noSuchTerm", "", LogType::Error},
        {"de", "Recruit", "Hire", LogType::Warning},  // a language without any table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term);
        Localization::SetLanguage(c.language);
        std::vector<std::pair<LogType, std::string>> logged;
        // Added after the language switch, so that only what Translate logs is counted. It holds a
        // reference to logged and must be removed before that goes out of scope.
        const int listener = Log::AddListener([&](const std::string& message, const std::string&,
                                                  LogType type) { logged.emplace_back(type, message); });
        EXPECT_EQ(Localization::Translate(c.term), c.shown);
        // The repeat must give the same text and add nothing to the log.
        EXPECT_EQ(Localization::Translate(c.term), c.shown);
        Log::RemoveListener(listener);
        // Stops here on a wrong count, as logged[0] may not exist; TearDown still puts the
        // language back.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].first, c.logged);
        // With the quotes, 'Recruit' cannot match a message about 'RecruitContent'.
        EXPECT_NE(logged[0].second.find(std::string("'") + c.term + "'"), std::string::npos)
            << logged[0].second;
        EXPECT_TRUE(Localization::RequestedTerms().count(c.term));
        Localization::SetLanguage("en");
    }
}

// A language file nested past any table's depth is refused with the reason; the other
// files of the language still give their texts.
TEST(LocalizationFiles, ADeeplyNestedFileIsRefusedAndTheRestRead) {
    fry::TempDir content;
    std::filesystem::create_directories(content.File("i18n/en"));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Reload reads it.
    std::ofstream(content.File("i18n/en/language.json"))
        << R"({"name": "English", "englishName": "English", "locales": ["en"], "plural": "one"})";
    std::ofstream(content.File("i18n/en/a.json")) << R"({"Hello": "Hi"})";
    // The brackets balance, so depth is the only thing wrong with this file.
    std::ofstream(content.File("i18n/en/b.json"))
        << "{\"Deep\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) {
            errors.push_back(message);
        }
    });
    const std::string saved = Resources::ContentDir();
    Resources::SetContentDir(content.path());
    Localization::Reload();
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Translate("Hello"), "Hi");
    // The listener goes before the usual content is reloaded, so errors from there are not
    // counted, and the folder is put back before an ASSERT can leave the test.
    Log::RemoveListener(listener);
    Resources::SetContentDir(saved);
    Localization::Reload();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("b.json is not read: the JSON nests deeper than 64 levels"), std::string::npos)
        << errors[0];
}

// The languages are the folders that describe themselves; a folder without a description, or
// with one the game cannot follow, is left out with the reason.
TEST(LocalizationFiles, TheLanguagesAreTheFoldersThatDescribeThemselves) {
    fry::TempDir content;
    const auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(content.File(file)).parent_path());
        std::ofstream(content.File(file)) << text;
    };
    // Gives no font and no logo, and one locale with an underscore and capitals, to show the
    // defaults and the normalised form below.
    write("i18n/de/language.json", R"({"name": "Deutsch", "englishName": "German", "locales": ["de", "de_CH"],
                                       "plural": "one", "order": 3})");
    // A plural term: "count" names the parameter whose number picks the form, by the rule in the
    // language's description.
    write("i18n/de/ui.json", R"({"days": {"count": "n", "one": "{[n]} Tag", "other": "{[n]} Tage"}})");
    write("i18n/en/language.json", R"({"name": "English", "englishName": "English", "locales": ["en"],
                                       "plural": "one", "order": 2, "logo": "Title/logo_en"})");
    write("i18n/qps/language.json", R"({"name": "[Pseudo]", "englishName": "Pseudo", "locales": ["qps"],
                                        "plural": "one", "pseudo": true})");
    // Has texts but no language.json.
    write("i18n/xx/ui.json", R"({"Hello": "Hi"})");
    // In turn: an unknown plural rule, no locales, no name, an array in place of an object, a font
    // that is a path, and a font that begins with a dash.
    const std::pair<const char*, const char*> refused[] = {
        {"i18n/yy/language.json",
         R"({"name": "Y", "englishName": "Y", "locales": ["yy"], "plural": "dual"})"},
        {"i18n/zz/language.json", R"({"name": "Z", "englishName": "Z", "locales": [], "plural": "one"})"},
        {"i18n/ww/language.json", R"({"englishName": "W", "locales": ["ww"], "plural": "one"})"},
        {"i18n/vv/language.json", R"([1, 2])"},
        {"i18n/uu/language.json",
         R"({"name": "U", "englishName": "U", "locales": ["uu"], "plural": "one", "font": "../../bin/sh"})"},
        {"i18n/tt/language.json",
         R"({"name": "T", "englishName": "T", "locales": ["tt"], "plural": "one", "font": "-x"})"},
    };
    for (const auto& [file, text] : refused) {
        write(file, text);
    }
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) {
            errors.push_back(message);
        }
    });
    const std::string saved = Resources::ContentDir();
    Resources::SetContentDir(content.path());
    Localization::Reload();
    // All results are copied while the temporary content is loaded. The shared state is then
    // restored before the first check, so a failing ASSERT cannot leave later tests on a deleted
    // folder.
    const std::vector<std::string> codes = Localization::Languages();
    const std::vector<LanguageInfo> described = Localization::Described();
    const std::optional<LanguageInfo> german = Localization::Describe("de");
    Localization::SetLanguage("de");
    const std::string one = Localization::Localized("days", {{"n", "1"}});
    // The count is read despite its thousands separator: 1,000 is not 1, so "other" is chosen, and
    // the value is shown as it was passed.
    const std::string many = Localization::Localized("days", {{"n", "1,000"}});
    // Without the parameter there is no count: the "other" form is used and its placeholder stays.
    const std::string unsaid = Localization::Localized("days", {});
    Log::RemoveListener(listener);
    Resources::SetContentDir(saved);
    Localization::Reload();
    Localization::SetLanguage("ko");

    // These come by code, unlike the descriptions below.
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "en", "qps"}));
    ASSERT_EQ(described.size(), 3u);
    EXPECT_EQ(described[0].code, "en");  // by order, then code
    EXPECT_EQ(described[1].code, "de");
    // qps gives no order and comes after the languages that do.
    EXPECT_TRUE(described[2].pseudo);
    ASSERT_TRUE(german.has_value());
    EXPECT_EQ(german->name, "Deutsch");
    EXPECT_EQ(german->locales, (std::vector<std::string>{"de", "de-ch"}));
    EXPECT_EQ(german->font, "NanumGothic");
    EXPECT_EQ(german->logo, "");
    EXPECT_EQ(one, "1 Tag");
    EXPECT_EQ(many, "1,000 Tage");
    EXPECT_EQ(unsaid, "{[n]} Tage");
    for (const char* code : {"xx", "yy", "zz", "ww", "vv", "uu", "tt"}) {
        // Counts the messages for one folder: a refusal must be logged, and not twice. Other
        // errors do not matter here.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) {
                                    return e.find(std::string("language ") + code + " is not offered") !=
                                           std::string::npos;
                                }),
                  1)
            << code;
    }
}

// The plural rules give each count its category, as the CLDR does for whole numbers.
TEST(PluralRules, EachRuleGivesEachCountItsCategory) {
    struct Case {
        const char* rule;
        std::vector<std::pair<unsigned long long, const char*>> counts;
    };
    // The numbers sit where the rules part. In east-slavic 21 is "one" by its last digit, but 11
    // and 111 are "many" because they end in 11. In polish only 1 itself is "one", so 21 is "many"
    // while 22 is "few". In czech the last digit does not count, so 22 is "other".
    const Case cases[] = {
        {"none", {{0, "other"}, {1, "other"}, {2, "other"}}},
        {"one", {{0, "other"}, {1, "one"}, {2, "other"}, {21, "other"}}},
        {"one-0-1", {{0, "one"}, {1, "one"}, {2, "other"}}},
        {"east-slavic",
         {{1, "one"},
          {2, "few"},
          {4, "few"},
          {5, "many"},
          {11, "many"},
          {12, "many"},
          {21, "one"},
          {22, "few"},
          {111, "many"},
          {0, "many"}}},
        {"polish", {{1, "one"}, {2, "few"}, {5, "many"}, {12, "many"}, {21, "many"}, {22, "few"}}},
        {"czech", {{1, "one"}, {2, "few"}, {4, "few"}, {5, "other"}, {22, "other"}}},
    };
    for (const Case& c : cases) {
        const PluralRules::Rule* rule = PluralRules::Find(c.rule);
        ASSERT_NE(rule, nullptr) << c.rule;
        for (const auto& [n, category] : c.counts) {
            const std::string got = rule->category(n);
            EXPECT_EQ(got, category) << c.rule << " " << n;
            // A rule must also list the categories it gives.
            EXPECT_NE(std::find(rule->categories.begin(), rule->categories.end(), got),
                      rule->categories.end());
        }
    }
    // An unknown name gives null, so callers must check before using the rule.
    EXPECT_EQ(PluralRules::Find("dual"), nullptr);
}

TEST(Resources, TextsAreFoundUnderTheContentFolder) {
    EXPECT_FALSE(Resources::LoadText("csvSheet/NoSuchTable").has_value());
    const Sprite missing = Resources::LoadSprite("Nowhere/none");
    // A missing sprite still converts to true; only exists() tells that there is no image behind
    // it. Loading the same name again gives an equal sprite.
    EXPECT_TRUE(static_cast<bool>(missing));
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(Resources::LoadSprite("Nowhere/none"), missing);
}

}  // namespace
