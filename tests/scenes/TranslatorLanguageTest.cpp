#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ScreenTour.h"
#include "TranslatorContent.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "scenes/TitleScene.h"

namespace fry {
namespace {

using testing::ScreenTour;
using testing::TextFit;
using testing::TranslatorContent;

// The texts the screen shows.
std::vector<std::string> Shown(const Runtime& rt) {
    std::vector<std::string> texts;
    rt.ForEachObject(true, [&](GameObject* o) {
        if (const Text* t = o->GetComponent<Text>(); t != nullptr && t->enabled() && !t->text.empty()) {
            texts.push_back(t->text);
        }
        return false;
    });
    return texts;
}

bool Shows(const Runtime& rt, const std::string& text) {
    const std::vector<std::string> texts = Shown(rt);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each screen of the new language: no error, every text in its box, kept for review in the
// build folder (screens/de/).
ScreenTour::Viewer Checked() {
    return [](ScreenTour& t, const std::string& screen) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged before " << screen;
        const char* build = std::getenv("FRYSHOP_BUILD_DIR");
        const std::filesystem::path dir =
            std::filesystem::path(build != nullptr && *build != '\0' ? build : ".") / "screens" /
            TranslatorContent::kCode;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(t.renderer().SaveFrame((dir / (screen + ".png")).string()));
        for (const TextFit::Problem& p : t.fit().Check(t.game().rt())) {
            ADD_FAILURE() << screen << ": " << TextFit::Describe(p);
        }
    };
}

// A translator copies English to a folder of their own and translates some of its texts,
// touching no code: the settings' list offers their language under its own name (below the
// others, scrolled to), a touch chooses it, and the game then shows it on the shop, in the
// panels (a plural form of its own) and on the title (the badge with the game's name, the
// language having no logo of its own), every text fitting its box, drawn offscreen.
TEST(TranslatorLanguage, ANewFolderIsOfferedChosenAndShown) {
    TranslatorContent content;
    Log::ResetCounters();
    ScreenTour tour("ko", Checked());
    MainSave record = ScreenTour::Record();
    record.crystal = 120;
    tour.Open(record);
    tour.Press("SettingButton");
    GameObject* german = tour.game().rt().Find("GermanButton");
    ASSERT_NE(german, nullptr) << "the settings do not offer the new language";
    EXPECT_EQ(german->GetComponentInChildren<Text>()->text, "Deutsch");
    tour.game().rt().Find("SettingList")->GetComponent<ScrollView>()->ScrollToShow(german);
    tour.game().h().Step(2);
    tour.Look("settings-list");

    tour.Press("GermanButton");
    EXPECT_EQ(Localization::CurrentLanguage(), TranslatorContent::kCode);
    tour.Look("settings");
    for (const char* text : {"Einstellungen", "Musik", "Sprache", "Deutsch", "English", "한국어"}) {
        EXPECT_TRUE(Shows(tour.game().rt(), text)) << text;
    }
    tour.Press("CloseButton");
    tour.Look("shop");
    for (const char* text : {"Optionen", "Laden", "Öl"}) {
        EXPECT_TRUE(Shows(tour.game().rt(), text)) << text;
    }
    // What the translator left alone is in English.
    EXPECT_TRUE(Shows(tour.game().rt(), "Excellent"));

    tour.Press("ShopButton");
    tour.Look("shop-buffs");
    const std::vector<std::string> texts = Shown(tour.game().rt());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return std::regex_match(t, std::regex(R"(\+7 Tage)"));
    })) << "the buffs' days are not in the language's plural form";
    EXPECT_TRUE(Shows(tour.game().rt(), "Boni"));

    ScreenTour title(TranslatorContent::kCode, Checked());
    title.Begin();
    title.game().rt().LoadSceneImmediately(TitleScene::kName);
    title.game().h().StepSeconds(1.0);
    title.Look("title");
    EXPECT_TRUE(Shows(title.game().rt(), "Zum Starten tippen"));
    EXPECT_TRUE(Shows(title.game().rt(), "FryShop")) << "the title's badge does not name the game";
}

}  // namespace
}  // namespace fry
