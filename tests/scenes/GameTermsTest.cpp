#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ScreenTour.h"
#include "engine/Localization.h"
#include "engine/Localize.h"
#include "sim/TimeManager.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using testing::ScreenTour;

void Numbered(std::set<std::string>& terms, const std::string& prefix, int first, int last) {
    for (int i = first; i <= last; ++i) {
        terms.insert(prefix + std::to_string(i));
    }
}

// Every term a Localize of the scene carries, shown or not.
void Carried(const GameObject* o, std::set<std::string>& terms) {
    if (const auto* l = o->GetComponent<Localize>(); l != nullptr && !l->term().empty()) {
        terms.insert(l->term());
    }
    for (const auto& child : o->children()) {
        Carried(child.get(), terms);
    }
}

// The keys the code hands to the notice and confirmation popups and to SetTerm as written
// in the sources: "Popup(objectIndex::..., {"title", "content", ...})", "SetTerm("...")".
std::set<std::string> KeysInTheSources() {
    const char* content = std::getenv("FRYSHOP_CONTENT_DIR");
    const fs::path src =
        fs::path(content != nullptr && *content != '\0' ? content : "content") / ".." / "src";
    const std::regex popup(R"(Popup\w*\(\s*objectIndex::\w+\s*,\s*\{([^}]*)\})");
    const std::regex setTerm(R"re(SetTerm\((?:[^(),]*,\s*)?"([^"]+)"\))re");
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator m(code.begin(), code.end(), popup), end; m != end; ++m) {
            const std::string args = (*m)[1];
            for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l) {
                keys.insert((*l)[1]);
            }
        }
        for (std::sregex_iterator m(code.begin(), code.end(), setTerm), end; m != end; ++m) {
            keys.insert((*m)[1]);
        }
    }
    return keys;
}

// Every term the game asks for exists in both languages: the terms asked for while every
// screen is visited in both languages, the terms every text of those scenes carries, the
// numbered families the code builds, and the keys the sources pass to popups and texts.
TEST(GameTermsTest, EveryTermTheGameUsesIsInBothLanguages) {
    std::set<std::string> terms;
    for (const char* language : {"ko", "en"}) {
        for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
            ScreenTour tour(language, [&terms](ScreenTour& t, const std::string&) {
                for (const auto& root : t.game().rt().roots()) {
                    Carried(root.get(), terms);
                }
            });
            stop.visit(tour);
        }
    }
    const std::set<std::string> requested = Localization::RequestedTerms();
    terms.insert(requested.begin(), requested.end());
    EXPECT_GT(requested.size(), 150u);

    Numbered(terms, "chickenName", 0, 55);
    Numbered(terms, "chickenInfo", 0, 55);
    for (const char* kind : {"customerSayBad", "customerSayNormal", "customerSayGood", "customerSayPerfect",
                             "customerSayNoStock"}) {
        Numbered(terms, kind, 0, 9);
    }
    Numbered(terms, "ChefLikeEvent", 0, 7);
    Numbered(terms, "QuestTitle", 0, 48);
    Numbered(terms, "QuestContent", 0, 48);
    Numbered(terms, "tutorial", 0, 10);
    Numbered(terms, "chefRating", 0, 7);
    Numbered(terms, "BuildingName", 1, 4);
    for (const char* grade : {"최상", "상", "중", "하", "최하"}) {
        terms.insert(grade);
    }
    terms.insert(TimeManager::kDayEnd);
    terms.insert(TimeManager::kMonthEnd);
    // Keys chosen by code and passed on through a variable.
    for (const char* key :
         {"nameNotValid", "nameNotValidByLength", "you cannot buy minus chicken!",
          "you dont have enough money!", "QuestTitleEnd", "QuestContentEnd", "employeeBuff14", "fryingBuff14",
          "priceBuff14", "likeBuff14", "BuildingNameMax"}) {
        terms.insert(key);
    }
    const std::set<std::string> fromSources = KeysInTheSources();
    EXPECT_GT(fromSources.size(), 20u);
    terms.insert(fromSources.begin(), fromSources.end());

    for (const std::string& term : terms) {
        EXPECT_TRUE(Localization::HasTerm(term, "ko")) << "missing in Korean: " << term;
        EXPECT_TRUE(Localization::HasTerm(term, "en")) << "missing in English: " << term;
    }
}

}  // namespace
}  // namespace fry
