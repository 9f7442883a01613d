/*
 * Presses the management popup's own buttons and compares what its research, employee and finance
 * tabs show with the record in memory and on disk. Each test prepares a record, opens the shop on
 * it and then opens the popup, because the texts are read from the live scene. Gold is often set
 * to exactly a price or one below it, so that the button's picture, the charge and the refusal are
 * checked at the boundary. Tests that run several cases drop the game at the end of each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PanelsFixture.h"
#include "engine/Localization.h"
#include "engine/Tweens.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "scenes/PanelKit.h"
#include "sim/ProgressBarScript.h"
#include "state/QuestIndexEnum.h"

namespace fry {
namespace {

using testing::PanelsFixture;

// The two pictures a purchase button can carry. Shows() compares sprites, so these tell how a
// button looks, not whether it accepts a touch.
constexpr const char* kOn = PanelKit::kButtonEnabled;
constexpr const char* kOff = PanelKit::kButtonDisabled;

// Reads a quest counter from the live record. The level and employee counters follow the record's
// own values, while FinancialTab goes up by one with each showing of the tab.
double Counter(QuestIndexEnum counter) {
    return SaveManager::PlayerData().questProgress[counter];
}

class ResearchTabTest : public PanelsFixture {};

TEST_F(ResearchTabTest, ANewShopShowsTheFirstRecipeAndBothPrices) {
    MainSave record = Record();
    // Exactly the research price and half the frying level's 20,000, so one button shows enabled
    // and the other disabled.
    record.gold = 10000.0;
    Open(record);
    Press("ManagementButton");
    ASSERT_TRUE(IsOpen(objectIndex::managementPopup));
    EXPECT_TRUE(Shown("ResearchTab"));
    EXPECT_EQ(TextOf("RecipeNumber"), "No. 00");
    EXPECT_EQ(TextOf("RecipeName"), Localization::Translate("chickenName0"));
    EXPECT_EQ(TextOf("RecipeInfo"), Localization::Translate("chickenInfo0"));
    EXPECT_EQ(Object("RecipePicture")->GetComponent<Image>()->sprite, Resources::LoadSprite("Chickens/0"));
    EXPECT_EQ(TextOf("RecipePrice"), "16.0 k");
    EXPECT_EQ(TextOf("ResearchCost"), "10.0 k");
    EXPECT_EQ(TextOf("FryingLevelCost"), "20.0 k");
    EXPECT_EQ(ParamOf("FryingLevelOffer", "level"), "2");
    EXPECT_EQ(TextOf("FryingLevelNow"), "1");
    EXPECT_EQ(TextOf("FryingLevelNext"), "2");
    EXPECT_TRUE(Shows("ResearchButton", kOn));
    EXPECT_TRUE(Shows("FryingLevelButton", kOff));
    // Frying levels start at 1 and recipes at 0, hence the different starting counts.
    EXPECT_EQ(Counter(QuestIndexEnum::PlayerLevel), 1.0);
    EXPECT_EQ(Counter(QuestIndexEnum::ResearchLevel), 0.0);
}

TEST_F(ResearchTabTest, ResearchWithExactlyThePricePresentsTheNewRecipeAndSaves) {
    MainSave record = Record();
    record.gold = 10000.0;
    Open(record);
    Press("ManagementButton");
    // Forgets the sounds made so far, so the count below belongs to the research press alone.
    h().audio().ClearCalls();
    Press("ResearchButton");

    // Gold equal to the price is enough, and the whole of it is taken.
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(save().chickenLevel, 1);
    EXPECT_EQ(save().chickenPrice, 28000);
    EXPECT_EQ(h().audio().PlayCount("research"), 1);
    EXPECT_EQ(Counter(QuestIndexEnum::ResearchLevel), 1.0);
    // The tab has refreshed under the presentation.
    EXPECT_EQ(TextOf("RecipeNumber"), "No. 01");
    EXPECT_EQ(TextOf("ResearchCost"), "160.0 k");
    // Nothing is left against the next price of 160,000.
    EXPECT_TRUE(Shows("ResearchButton", kOff));

    ASSERT_TRUE(Shown("DirectionPanel"));
    EXPECT_EQ(TextOf("NewRecipeName"), Localization::Translate("chickenName1"));
    EXPECT_EQ(TextOf("NewRecipeInfo"), Localization::Translate("chickenInfo1"));
    EXPECT_EQ(Object("NewRecipePicture")->GetComponent<Image>()->sprite, Resources::LoadSprite("Chickens/1"));
    // Saved() notes the value in memory, loads the record from disk over it and compares. It
    // therefore comes after the checks on the live record.
    EXPECT_TRUE(Saved(&MainSave::chickenLevel));
    EXPECT_TRUE(Saved(&MainSave::chickenPrice));
}

TEST_F(ResearchTabTest, ThePresentationPulsesWithinItsBoundsUntilClosed) {
    MainSave record = Record();
    record.gold = 10000.0;
    Open(record);
    Press("ManagementButton");
    Press("ResearchButton");
    GameObject* picture = Object("NewRecipePicture");
    GameObject* texts = Object("NewRecipeTexts");
    Image* glow = Object("Glow")->GetComponent<Image>();
    // Press() has already stepped 0.55 seconds, so the opening growth is over and the pulse starts
    // near full size.
    EXPECT_NEAR(picture->localScale.x, 1.0f, 0.02f);
    float lowest = 1.0f;
    float dimmest = 1.0f;
    // 360 frames leave room for the pulse to come close to its lower bound; the 1e-4 margins
    // absorb float rounding.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        h().Step();
        EXPECT_GE(picture->localScale.x, 0.9f - 1e-4f);
        EXPECT_LE(picture->localScale.x, 1.0f + 1e-4f);
        EXPECT_EQ(texts->localScale, picture->localScale);
        EXPECT_GE(glow->color.a, 0.6f - 1e-4f);
        EXPECT_LE(glow->color.a, 1.0f + 1e-4f);
        lowest = std::min(lowest, picture->localScale.x);
        dimmest = std::min(dimmest, glow->color.a);
    }
    // It really pulses and flickers.
    EXPECT_LT(lowest, 0.91f);
    EXPECT_LT(dimmest, 0.8f);

    Press("RecipeCloseButton");
    EXPECT_FALSE(Shown("DirectionPanel"));
    EXPECT_FALSE(ChickenUpgradeDirectionScript::instance->upgradeDirection);
    // Closing has to end the picture's tweens too, or they would go on changing a hidden object.
    EXPECT_EQ(h().runtime().tweens().CountFor(picture), 0);
}

TEST_F(ResearchTabTest, ClosingDuringTheOpeningStopsItAndTheNextOneStartsFromNothing) {
    MainSave record = Record();
    // 10,000 for the first and 160,000 for the second.
    record.gold = 170000.0;  // two researches
    Open(record);
    Press("ManagementButton");
    // Click() instead of Press(), whose 0.55 seconds would carry the opening past the moment to be
    // interrupted.
    h().Click("ResearchButton");
    h().StepSeconds(0.2);
    h().Click("RecipeCloseButton");
    // The closed panel is inactive, so the search has to include inactive objects.
    GameObject* picture = game->rt().FindIncludingInactive("NewRecipePicture");
    const float stopped = picture->localScale.x;
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 1.0f);
    h().StepSeconds(1.0);
    // An unchanged scale after a full second shows that the growth was stopped, not merely hidden.
    EXPECT_EQ(picture->localScale.x, stopped);

    h().Click("ResearchButton");
    EXPECT_EQ(save().chickenLevel, 2);
    // The scale left over from the interrupted opening is not taken up again: the second one
    // begins near 0.
    EXPECT_LT(picture->localScale.x, 0.1f);
    h().StepSeconds(0.6);
    EXPECT_NEAR(picture->localScale.x, 1.0f, 0.02f);
}

TEST_F(ResearchTabTest, WithoutEnoughGoldOrAtTheLastRecipeResearchDoesNothing) {
    struct Case {
        std::int32_t level;
        double gold;
        const char* cost;
    };
    // The first case is one gold short of 10,000. The second has far more gold than needed, so
    // only the last level, 55, can be what holds the research back.
    for (const Case c : {Case{0, 9999.0, "10.0 k"}, Case{55, 1e15, "Max"}}) {
        SCOPED_TRACE(c.level);
        MainSave record = Record();
        record.chickenLevel = c.level;
        record.chickenPrice = 323000;
        record.gold = c.gold;
        Open(record);
        Press("ManagementButton");
        EXPECT_EQ(TextOf("ResearchCost"), c.cost);
        EXPECT_TRUE(Shows("ResearchButton", kOff));
        // Pressed although it shows the disabled picture, since the press itself must neither
        // charge nor open the presentation.
        Press("ResearchButton");
        EXPECT_EQ(save().chickenLevel, c.level);
        EXPECT_EQ(save().gold, c.gold);
        EXPECT_FALSE(Shown("DirectionPanel"));
        // Open() builds the new game before the assignment destroys the old one. Dropping it here
        // keeps two games from being alive at once and sharing the static instances.
        game.reset();
    }
}

TEST_F(ResearchTabTest, TheBuildingAndTheChefCutTheResearchPrice) {
    MainSave record = Record();
    record.building = 2;
    record.chefLevel = 15;
    // The two cuts together take 15% off the 10,000 of a new shop. The balance ends at exactly 0,
    // so the charge is the whole 8,500 and leaves no fraction behind.
    record.gold = 8500.0;  // a hair above the price
    Open(record);
    Press("ManagementButton");
    EXPECT_TRUE(Shows("ResearchButton", kOn));
    Press("ResearchButton");
    EXPECT_EQ(save().chickenLevel, 1);
    EXPECT_EQ(save().gold, 0.0);
}

TEST_F(ResearchTabTest, TheFryingLevelWithExactlyItsPriceAndWithout) {
    MainSave record = Record();
    record.gold = 20000.0;
    Open(record);
    Press("ManagementButton");
    EXPECT_TRUE(Shows("FryingLevelButton", kOn));
    h().audio().ClearCalls();
    Press("FryingLevelButton");
    EXPECT_EQ(save().chickenMakeLevel, 2);
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(h().audio().PlayCount("purchase"), 1);
    EXPECT_EQ(TextOf("FryingLevelCost"), "170.0 k");
    // The frying offer names the level to be bought, one above the present level.
    EXPECT_EQ(ParamOf("FryingLevelOffer", "level"), "3");
    EXPECT_EQ(TextOf("FryingLevelNow"), "2");
    EXPECT_EQ(TextOf("FryingLevelNext"), "3");
    EXPECT_TRUE(Shows("FryingLevelButton", kOff));
    EXPECT_EQ(Counter(QuestIndexEnum::PlayerLevel), 2.0);
    EXPECT_TRUE(Saved(&MainSave::chickenMakeLevel));

    // With 0 gold against a price of 170,000, this press has to leave the level at 2.
    Press("FryingLevelButton");
    EXPECT_EQ(save().chickenMakeLevel, 2);
}

class EmployeeTabTest : public PanelsFixture {
  protected:
    // In a new game the popup opens on the research tab, so the employee tab must be chosen each
    // time. The return type is void because ASSERT_TRUE requires it.
    void OpenTab(const MainSave& record) {
        Open(record);
        Press("ManagementButton");
        Press("EmployeeTabButton");
        ASSERT_TRUE(Shown("EmployeeTab"));
    }
};

TEST_F(EmployeeTabTest, WithNoEmployeesTheTableStartsAtNobody) {
    MainSave record = Record();
    OpenTab(record);
    EXPECT_EQ(TextOf("EmployeeCountMain"), "0");
    EXPECT_EQ(TextOf("EmployeeCountTable"), "0");
    // The rows stand for one employee fewer, the present number and one more. With nobody employed
    // the first row has no number to show and stays blank. In this record the frying column equals
    // the head count, so one array serves both.
    const char* counts[] = {"", "0", "1"};
    const char* pays[] = {"", "0", "-600.0 k"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(TextOf("TableCount" + n), counts[i]);
        EXPECT_EQ(TextOf("TableFrying" + n), counts[i]);
        EXPECT_EQ(TextOf("TableSalary" + n), pays[i]);
    }
    EXPECT_EQ(TextOf("EmployeeLevelCost"), "20.0 k");
    // Unlike the frying offer, this one carries the present level: 1 while the next level is 2.
    EXPECT_EQ(ParamOf("EmployeeLevelOffer", "level"), "1");
    EXPECT_EQ(TextOf("EmployeeLevelNow"), "1");
    EXPECT_EQ(TextOf("EmployeeLevelNext"), "2");
    EXPECT_EQ(Counter(QuestIndexEnum::EmployeeCount), 0.0);
    EXPECT_EQ(Counter(QuestIndexEnum::EmployeeLevel), 1.0);
}

TEST_F(EmployeeTabTest, ARecruitIsConfirmedWithItsPriceAndPaidExactly) {
    MainSave record = Record();
    record.gold = 20000.0;
    OpenTab(record);
    Press("RecruitButton");
    ASSERT_TRUE(IsOpen(objectIndex::selectAlertPopup));
    // The title key, the content key and the price, which fills the content's value0 placeholder.
    EXPECT_EQ(ArgsOf(objectIndex::selectAlertPopup),
              (std::vector<std::string>{"Recruit", "RecruitContent", "20.0 k"}));
    // The confirmation does not pause on its own: the management popup already does.
    EXPECT_EQ(PopupManager::instance->pauseTargetList.size(), 1u);
    Press("YesButton");
    EXPECT_FALSE(IsOpen(objectIndex::selectAlertPopup));
    EXPECT_EQ(save().employeeCount, 1);
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(TextOf("EmployeeCountMain"), "1");
    // The last row now stands for two employees. The salaries shown in these tests grow with the
    // cube of the number: 600,000 for one, 600,000 x 8 = 4,800,000 for two.
    EXPECT_EQ(TextOf("TableSalary2"), "-4.8 m");
    EXPECT_EQ(Counter(QuestIndexEnum::EmployeeCount), 1.0);
    EXPECT_TRUE(Saved(&MainSave::employeeCount));
}

TEST_F(EmployeeTabTest, ARecruitThatCannotBePaidOpensTheNotEnoughMoneyNotice) {
    MainSave record = Record();
    // One gold below the price of 20,000.
    record.gold = 19999.0;
    OpenTab(record);
    Press("RecruitButton");
    // The confirmation opens without regard to the gold; whether it suffices is decided only on
    // Yes.
    Press("YesButton");
    ASSERT_TRUE(IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(ArgsOf(objectIndex::alertPopup),
              (std::vector<std::string>{"not enough money", "not enough money content"}));
    EXPECT_EQ(save().employeeCount, 0);
    EXPECT_EQ(save().gold, 19999.0);
    Press("OkButton");
    EXPECT_FALSE(IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(IsOpen(objectIndex::managementPopup));

    // Declining the confirmation changes nothing either.
    save().gold = 1e9;
    // The gold is far above the price here, so only the answer can prevent the recruit.
    Press("RecruitButton");
    Press("NoButton");
    EXPECT_EQ(save().employeeCount, 0);
}

TEST_F(EmployeeTabTest, ExactlyTheRoundedPriceRecruitsAndOneGoldLessDoesNot) {
    struct Case {
        std::int32_t count;
        std::int32_t chefLevel;
        double price;  // what is charged, to the whole gold
    };
    // The unrounded prices lie on either side of the whole gold: 452548.34, 2805921.6, 15300.00001.
    for (const Case c : {Case{1, 0, 452548.0}, Case{2, 0, 2805922.0}, Case{0, 35, 15300.0}}) {
        // Each price is tried exactly and one gold short. 452548.34 is charged as 452,548, so gold
        // slightly under the unrounded price still recruits. 2805921.6 is charged as 2,805,922,
        // and 2,805,921 is refused.
        for (const double gold : {c.price, c.price - 1.0}) {
            SCOPED_TRACE(std::to_string(c.count) + " with " + std::to_string(gold));
            MainSave record = Record();
            record.employeeCount = c.count;
            record.chefLevel = c.chefLevel;
            record.gold = gold;
            OpenTab(record);
            Press("RecruitButton");
            Press("YesButton");
            // Comparing doubles for equality is exact here, because gold is either a copy of the
            // price or one whole gold less.
            const bool paid = gold == c.price;
            EXPECT_EQ(save().employeeCount, paid ? c.count + 1 : c.count);
            EXPECT_EQ(save().gold, paid ? 0.0 : gold);
            EXPECT_EQ(IsOpen(objectIndex::alertPopup), !paid);
            game.reset();
        }
    }
}

TEST_F(EmployeeTabTest, TheChefLowersTheRecruitPrice) {
    MainSave record = Record();
    record.chefLevel = 35;
    record.gold = 15300.0;
    OpenTab(record);
    Press("RecruitButton");
    // At level 35 the chef takes 23.5% off: 20,000 x 0.765 = 15,300. The salaries fall by the same
    // share, 4,800,000 x 0.765 = 3,672,000.
    EXPECT_EQ(ArgsOf(objectIndex::selectAlertPopup)[2], "15.3 k");
    Press("YesButton");
    EXPECT_EQ(save().employeeCount, 1);
    EXPECT_EQ(save().gold, 0.0);
    EXPECT_EQ(TextOf("TableSalary2"), "-3.6 m");  // 3,672,000 for two
}

TEST_F(EmployeeTabTest, DismissingTheLastEmployeeHidesTheirBarAndNobodyIsLeftToDismiss) {
    MainSave record = Record();
    record.employeeCount = 1;
    // Gives the one employee something to fry, which brings up the bar.
    record.rawChicken = 30.0;
    Open(record);
    // The employees fry as soon as the day runs, and their bar shows.
    h().Step(3);
    GameObject* bar = ProgressBarScript::instance->employeeProgressBar;
    // The bar has to be visible first, or finding it hidden after the dismissal would prove
    // nothing.
    ASSERT_TRUE(bar->activeSelf());
    Press("ManagementButton");
    Press("EmployeeTabButton");
    Press("DismissButton");
    ASSERT_TRUE(IsOpen(objectIndex::selectAlertPopup));
    // No third argument, as a dismissal has no price to show.
    EXPECT_EQ(ArgsOf(objectIndex::selectAlertPopup), (std::vector<std::string>{"Fire", "FireContent"}));
    Press("YesButton");
    EXPECT_EQ(save().employeeCount, 0);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(Saved(&MainSave::employeeCount));

    const double gold = save().gold;
    // The question is still asked with nobody employed, but a Yes leaves the count at 0 instead of
    // taking it to -1.
    Press("DismissButton");
    Press("YesButton");
    EXPECT_EQ(save().employeeCount, 0);
    EXPECT_EQ(save().gold, gold);  // nothing refunded, nothing charged
}

TEST_F(EmployeeTabTest, TheEmployeeLevelWithExactlyItsPriceAndWithout) {
    MainSave record = Record();
    record.gold = 20000.0;
    OpenTab(record);
    EXPECT_TRUE(Shows("EmployeeLevelButton", kOn));
    Press("EmployeeLevelButton");
    EXPECT_EQ(save().employeeLevel, 2);
    EXPECT_EQ(save().gold, 0.0);
    // The price rises from 20,000 to 330,000, so the second press below finds 0 gold and changes
    // nothing.
    EXPECT_EQ(TextOf("EmployeeLevelCost"), "330.0 k");
    EXPECT_EQ(ParamOf("EmployeeLevelOffer", "level"), "2");
    EXPECT_TRUE(Shows("EmployeeLevelButton", kOff));
    EXPECT_EQ(Counter(QuestIndexEnum::EmployeeLevel), 2.0);
    Press("EmployeeLevelButton");
    EXPECT_EQ(save().employeeLevel, 2);
}

class FinanceTabTest : public PanelsFixture {};

TEST_F(FinanceTabTest, TheMonthSoFarWithItsTaxAndRate) {
    // Four values for the record, then the five texts the tab must show for them. The amount due
    // is the tax and the salaries together, and outgoing sums carry a minus.
    struct Case {
        double revenue;
        double cost;
        std::int32_t employees;
        std::int32_t chefLevel;
        const char* profit;
        const char* tax;
        const char* rate;
        const char* due;
        const char* salaries;
    };
    // The tax is less than the shown rate on the whole profit: 15% of 40,000,000 is 6,000,000, yet
    // 4,920,000 is due, and 42% of 1,100,000,000 is 462,000,000, yet 396,920,000 is due. In the
    // last case 600,000 x 27 = 16,200,000, less 8.5%, gives 14,823,000.
    const Case cases[] = {
        // Nothing to pay shows 0, not -0.
        {50000000.0, 10000000.0, 0, 0, "40,000,000", "-4,920,000", "15%", "-4,920,000", "0"},
        // A loss: no tax, and the salaries alone are due.
        {0.0, 5000000.0, 1, 0, "-5,000,000", "0", "0%", "-600,000", "-600,000"},
        {1200000000.0, 100000000.0, 0, 0, "1,100,000,000", "-396,920,000", "42%", "-396,920,000", "0"},
        // Three employees under a chef who cuts salaries by 8.5%: 14,822,999.99 is charged as
        // 14,823,000 at the month's end, and shown so.
        {0.0, 0.0, 3, 15, "0", "0", "0%", "-14,823,000", "-14,823,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profit);
        MainSave record = Record();
        record.inGameDate = 20210315;
        record.monthlyRevenue = c.revenue;
        record.monthlyCost = c.cost;
        record.employeeCount = c.employees;
        record.chefLevel = c.chefLevel;
        Open(record);
        Press("ManagementButton");
        Press("FinanceTabButton");
        // The date 20210315 is cut to year and month: the day is dropped and the month has no
        // leading zero.
        EXPECT_EQ(TextOf("FinanceDate"), "2021/3");
        EXPECT_EQ(TextOf("FinanceProfit"), c.profit);
        EXPECT_EQ(TextOf("FinanceTax"), c.tax);
        EXPECT_EQ(ParamOf("FinanceTaxRate", "rate"), c.rate);
        // The parameter alone could be set without reaching the screen, so the drawn text is
        // searched for it too.
        EXPECT_NE(TextOf("FinanceTaxRate").find(c.rate), std::string::npos);
        EXPECT_EQ(TextOf("FinanceMonthlyCost"), c.due);
        EXPECT_EQ(TextOf("FinanceSalaries"), c.salaries);
        game.reset();
    }
}

TEST_F(FinanceTabTest, EachShowingCountsAlsoAReopeningDuringTheCloseAnimation) {
    MainSave record = Record();
    Open(record);
    Press("ManagementButton");
    Press("FinanceTabButton");
    // The popup opened on the research tab, so this is the first showing of the finance tab.
    EXPECT_EQ(Counter(QuestIndexEnum::FinancialTab), 1.0);
    // Choosing the tab that is already shown shows nothing new.
    Press("FinanceTabButton");
    EXPECT_EQ(Counter(QuestIndexEnum::FinancialTab), 1.0);
    Press("ResearchTabButton");
    Press("FinanceTabButton");
    EXPECT_EQ(Counter(QuestIndexEnum::FinancialTab), 2.0);

    // Closed and opened again at once: the popup has not shrunk away yet.
    GameObject* close = PopupManager::instance->popupObjects[0].get()->FindChild("Frame/CloseButton");
    h().Click(close);
    // A click and a short step, because the 0.55 seconds of Press() would let the popup finish
    // closing.
    h().StepSeconds(0.1);
    Press("ManagementButton");
    EXPECT_EQ(Counter(QuestIndexEnum::FinancialTab), 3.0);
    // Opened after it has gone: the finance tab is still the chosen one.
    h().Click(close);
    // Long enough for the popup to be gone, so this reopening takes the other path from the one
    // above.
    h().StepSeconds(0.6);
    Press("ManagementButton");
    EXPECT_EQ(Counter(QuestIndexEnum::FinancialTab), 4.0);
}

TEST_F(FinanceTabTest, TheInformationButtonExplainsTheTaxWithoutPausing) {
    Open(Record());
    Press("ManagementButton");
    Press("FinanceTabButton");
    h().audio().ClearCalls();
    Press("TaxInfoButton");
    ASSERT_TRUE(IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(ArgsOf(objectIndex::alertPopup),
              (std::vector<std::string>{"taxInformTitle", "taxInformContent"}));
    // The one entry is the management popup's; the notice adds none of its own.
    EXPECT_EQ(PopupManager::instance->pauseTargetList.size(), 1u);
    // Unlike the tab buttons, this button plays no click.
    EXPECT_EQ(h().audio().PlayCount("click"), 0);
}

class ManagementTabsTest : public PanelsFixture {};

TEST_F(ManagementTabsTest, ChoosingATabShowsItAndCoversTheOthers) {
    Open(Record());
    Press("ManagementButton");
    const char* tabs[] = {"Research", "Employee", "Finance"};
    // Tab 2 comes twice to cover choosing the tab already shown, which still clicks once. Tab 0
    // comes last, because it is shown from the start and pressing it first would switch nothing.
    for (int chosen : {1, 2, 2, 0}) {
        h().audio().ClearCalls();
        Press(std::string(tabs[chosen]) + "TabButton");
        EXPECT_EQ(h().audio().PlayCount("click"), 1);
        for (int i = 0; i < 3; ++i) {
            GameObject* button = Object(std::string(tabs[i]) + "TabButton");
            EXPECT_EQ(Shown(std::string(tabs[i]) + "Tab"), i == chosen) << chosen << " " << i;
            // The cover lies on the buttons not chosen, so exactly one of the three is bare after
            // each press.
            EXPECT_EQ(button->FindChild("Cover")->activeSelf(), i != chosen) << chosen << " " << i;
        }
    }
}

}  // namespace
}  // namespace fry
