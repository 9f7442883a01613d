/*
 * Checks that the texts of the management, shop, chef and building popups and of the recipe
 * presentation exist in Korean and English. The terms come from a walk through the object trees
 * and from a list of keys that are put together or picked at run time, which no walk could find. A
 * second pass switches the language to check that the placeholders survive translation.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PanelsFixture.h"
#include "engine/Localization.h"

namespace fry {
namespace {

using testing::PanelsFixture;

class PanelTextsTest : public PanelsFixture {
  protected:
    // Adds the term of an object and of everything below it. Activity is not checked, so closed
    // popups and hidden tabs count too; empty terms are skipped and the set drops repeats.
    static void Collect(const GameObject* o, std::set<std::string>& terms) {
        if (const auto* l = o->GetComponent<Localize>(); l != nullptr && !l->term().empty()) {
            terms.insert(l->term());
        }
        for (const auto& child : o->children()) {
            Collect(child.get(), terms);
        }
    }
};

TEST_F(PanelTextsTest, EveryTextOfThePanelsIsInBothLanguages) {
    Open(Record());
    std::set<std::string> terms;
    for (const objectIndex slot : {objectIndex::managementPopup, objectIndex::shopPopup,
                                   objectIndex::chefPopup, objectIndex::buildingPopup}) {
        Collect(PopupManager::instance->popupObjects[static_cast<std::size_t>(slot)].get(), terms);
    }
    Collect(game->rt().FindIncludingInactive("RecipePresentation"), terms);
    // The texts the panels choose as they go: messages, recipes, classes and buildings.
    for (const char* key :
         {"Recruit", "RecruitContent", "Fire", "FireContent", "not enough money", "not enough money content",
          "taxInformTitle", "taxInformContent", "classUpgradeSuccessTitle", "classUpgradeSuccessContent",
          "classUpgradeFailTitle", "classUpgradeFailContent", "BuildingNameMax"}) {
        terms.insert(key);
    }
    // Recipes 0 to 55 give 56 x 2 = 112 keys.
    for (int level = 0; level <= 55; ++level) {
        terms.insert("chickenName" + std::to_string(level));
        terms.insert("chickenInfo" + std::to_string(level));
    }
    for (int c = 0; c < 8; ++c) {
        terms.insert("chefRating" + std::to_string(c));
    }
    for (int b = 1; b <= 4; ++b) {
        terms.insert("BuildingName" + std::to_string(b));
    }
    // The lists above supply 13 + 112 + 8 + 4 = 137 terms, so this fails unless the walk found at
    // least 14 others.
    EXPECT_GT(terms.size(), 150u);
    for (const std::string& term : terms) {
        EXPECT_TRUE(Localization::HasTerm(term, "ko")) << term;
        EXPECT_TRUE(Localization::HasTerm(term, "en")) << term;
    }
    // The parameters the panels fill are in the texts in both languages.
    const std::string shown = Localization::CurrentLanguage();
    for (const char* language : {"ko", "en"}) {
        // Translate() answers in the current language, so it has to be switched for each pass.
        Localization::SetLanguage(language);
        EXPECT_NE(Localization::Translate("fryingLevelOffer").find("{[level]}"), std::string::npos);
        EXPECT_NE(Localization::Translate("employeeLevelOffer").find("{[level]}"), std::string::npos);
        EXPECT_NE(Localization::Translate("financeTaxRate").find("{[rate]}"), std::string::npos);
        EXPECT_NE(Localization::Translate("RecruitContent").find("{[value0]}"), std::string::npos);
        for (int i = 0; i < 4; ++i) {
            const std::string text = Localization::Translate("buildingEffect" + std::to_string(i));
            EXPECT_NE(text.find("{[value]}"), std::string::npos) << i;
            EXPECT_NE(text.find("{[addValue]}"), std::string::npos) << i;
        }
    }
    // The language is shared by the whole process, so later tests need the former one back.
    Localization::SetLanguage(shown);
}

}  // namespace
}  // namespace fry
