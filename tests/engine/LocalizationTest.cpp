/*
 * Checks how terms become shown texts, first with tables set in memory and then with files read
 * from a temporary content folder. A Localize component picks the term, LocalizationParams fills
 * its placeholders and the result lands in the Text on the same object. Tables, language and
 * content folder are global state, so each test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"

using namespace fry;

namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tables given here make the expected texts independent of the language files.
        Localization::SetTable("en", {{"Recruit", "Hire"}, {"RecruitContent", "Hire one for {[value0]}?"}});
        Localization::SetTable("ko", {{"Recruit", "고용"}});
        Localization::SetLanguage("en");
    }
    void TearDown() override {
        // Drops the tables set by the test, which would otherwise leak into later tests of the
        // same process.
        Localization::Reload();
        Localization::SetLanguage("ko");
    }
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
};

TEST_F(LocalizationTest, ATermShowsItsTranslationWithParameters) {
    GameObject* o = rt.CreateObject("content");
    auto* text = o->AddComponent<Text>();
    auto* params = o->AddComponent<LocalizationParams>();
    auto* loc = o->AddComponent<Localize>();
    loc->SetTerm("RecruitContent");
    // Set after the term on purpose: a changed parameter must rewrite a text that is already
    // shown, without a step.
    params->SetParameterValue("value0", "452.5 k");
    EXPECT_EQ(text->text, "Hire one for 452.5 k?");
}

TEST_F(LocalizationTest, AParameterTakesTheKoreanParticleThatFitsIt) {
    Localization::SetTable("ko", {{"isNameOkContent", "가게 이름을 “{[value0]}”(으)로 정할까요?"}});
    Localization::SetLanguage("ko");
    GameObject* o = rt.CreateObject("content");
    auto* text = o->AddComponent<Text>();
    auto* params = o->AddComponent<LocalizationParams>();
    o->AddComponent<Localize>()->SetTerm("isNameOkContent");
    // The particle is chosen after the name is filled in, looking through the closing quote: 바삭치킨
    // ends in a consonant and takes 으로, 치킨나라 ends in a vowel and takes 로.
    params->SetParameterValue("value0", "바삭치킨");
    EXPECT_EQ(text->text, "가게 이름을 “바삭치킨”으로 정할까요?");
    // The text is built again from the term, since the placeholder and the marker are no longer in
    // what is shown.
    params->SetParameterValue("value0", "치킨나라");
    EXPECT_EQ(text->text, "가게 이름을 “치킨나라”로 정할까요?");
}

TEST_F(LocalizationTest, SwitchingTheLanguageRefreshesShownTexts) {
    GameObject* o = rt.CreateObject("title");
    auto* text = o->AddComponent<Text>();
    o->AddComponent<Localize>()->SetTerm("Recruit");
    EXPECT_EQ(text->text, "Hire");
    // The Text changes within this call; neither a new SetTerm nor a frame is needed.
    Localization::SetLanguage("ko");
    EXPECT_EQ(text->text, "고용");
}

TEST_F(LocalizationTest, AMissingTermShowsItselfAndIsLoggedOnce) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Localization::Translate("noSuchTerm"), "noSuchTerm");
    // The repeated call returns the same fallback but must add nothing to the log.
    EXPECT_EQ(Localization::Translate("noSuchTerm"), "noSuchTerm");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Counts how often the term occurs in the captured output, so one message naming it once gives
    // 1.
    std::size_t count = 0;
    for (std::size_t pos = err.find("noSuchTerm"); pos != std::string::npos;
         pos = err.find("noSuchTerm", pos + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(Localization::RequestedTerms().count("noSuchTerm"));
}

// A language file nested past any table's depth is refused with the reason; the other
// files of the language still give their texts.
TEST(LocalizationFiles, ADeeplyNestedFileIsRefusedAndTheRestRead) {
    fry::TempDir content;
    std::filesystem::create_directories(content.File("i18n/en"));
    // The unnamed stream closes at the end of the statement, so the file is complete before Reload
    // reads it.
    std::ofstream(content.File("i18n/en/a.json")) << R"({"Hello": "Hi"})";
    std::ofstream(content.File("i18n/en/b.json"))
        << "{\"Deep\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
    std::vector<std::string> errors;
    // Gathers errors only. It holds a reference to the local vector and so must be removed before
    // the test ends.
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
    Log::RemoveListener(listener);
    // The folder and tables are restored before the ASSERT below, which leaves the test at once
    // when it fails and would skip anything after it.
    Resources::SetContentDir(saved);
    Localization::Reload();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("b.json is not read: the JSON nests deeper than 64 levels"), std::string::npos)
        << errors[0];
}

TEST(Resources, TextsAreFoundUnderTheContentFolder) {
    EXPECT_FALSE(Resources::LoadText("csvSheet/NoSuchTable").has_value());
    // A missing sprite still gives a handle that tests as true; only exists() tells that there is
    // no image behind it. Asking again for the same path gives an equal handle.
    const Sprite missing = Resources::LoadSprite("Nowhere/none");
    EXPECT_TRUE(static_cast<bool>(missing));
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(Resources::LoadSprite("Nowhere/none"), missing);
}

}  // namespace
