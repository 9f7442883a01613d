/*
 * Pins the game's prices, salaries, payouts, taxes and the texts that show them to fixed numbers,
 * so a change to a formula or a balance table shows up here. Most tests walk a small table of
 * inputs and expected results, and name the failing row through the streamed message. The command
 * classes are given the current balance tables with each call, while the popups are
 * default-constructed and read for the rows they hold. The tests share no fixture and can run in
 * any order. Exact comparison is used where the code must return a whole amount; rounding or a
 * tolerance is used where a fraction may remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "management/AdButtonScript.h"
#include "management/BuildingUpgradePopup.h"
#include "management/ChefPopupScript.h"
#include "management/EmployeeTabScript.h"
#include "management/ExchangeTabScript.h"
#include "management/FinanceTabScript.h"
#include "management/PercentText.h"
#include "management/ResearchTabScript.h"
#include "rules/ChefLevelCommand.h"
#include "rules/ExchangeCommand.h"
#include "rules/FryingLevelCommand.h"
#include "rules/MarketingCommand.h"
#include "rules/PromotionCommand.h"
#include "rules/RecruitCommand.h"
#include "rules/ResearchCommand.h"
#include "rules/TrainingCommand.h"
#include "state/BalanceTables.h"

namespace fry {
namespace {

TEST(PriceTables, RecipeSalePriceByLevel) {
    const struct {
        std::int32_t level;
        std::int32_t price;
    } cases[] = {{0, 16000},   {1, 28000},   {2, 40000},   {3, 50000},   {4, 59000},
                 {5, 68000},   {9, 99000},   {10, 106000}, {20, 167000}, {30, 218000},
                 {40, 263000}, {50, 304000}, {55, 323000}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResearchCommand::RecipePrice(c.level, BalanceTables::Current()), c.price) << c.level;
    }
    // A damaged negative level prices as the first recipe, never as NaN cast to an integer.
    EXPECT_EQ(ResearchCommand::RecipePrice(-7, BalanceTables::Current()), 16000);
    // A damaged level beyond any the tables price within the record's 32 bits sells at the
    // most they hold, never at a price cast out of range.
    for (const std::int32_t level : {300000000, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(ResearchCommand::RecipePrice(level, BalanceTables::Current()),
                  std::numeric_limits<std::int32_t>::max())
            << level;
    }
}

// With building and chef both at 0 nothing is cut, and the listed prices follow 10000 x (from +
// 1)^4: from 2 gives 81 x 10000 = 810000.
TEST(PriceTables, ResearchWithoutCuts) {
    const struct {
        std::int32_t from;
        double price;
    } cases[] = {{0, 10000.0},     {1, 160000.0},      {2, 810000.0},
                 {9, 100000000.0}, {20, 1944810000.0}, {54, 91506250000.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ResearchCommand::Price(c.from, 0, 0, BalanceTables::Current()), c.price) << c.from;
    }
}

// The two cuts add up before they are applied: building 2 takes 10 % and chef level 15 another 5
// %, so 10000 becomes 8500. Applied one after the other they would give 8550.
TEST(PriceTables, ResearchCutsByTheBuildingAndTheChefLandAHairBelowTheWholePrice) {
    const struct {
        std::int32_t building;
        std::int32_t chefLevel;
        double paid;
    } cases[] = {{2, 0, 9000.0}, {2, 15, 8500.0}, {4, 0, 8000.0}, {0, 70, 7000.0}};
    for (const auto& c : cases) {
        const double price = ResearchCommand::Price(0, c.building, c.chefLevel, BalanceTables::Current());
        // The unrounded price may fall short of the whole amount by less than 0.01, but may not
        // exceed it, so a player holding exactly the rounded sum can still cover it.
        EXPECT_LE(price, c.paid) << c.building << "/" << c.chefLevel;
        EXPECT_GT(price, c.paid - 0.01) << c.building << "/" << c.chefLevel;
        EXPECT_EQ(std::nearbyint(price), c.paid);
    }
}

// The rows follow 10000 x (level^4 + 1): level 3 gives 82 x 10000 = 820000.
TEST(PriceTables, FryingLevel) {
    const struct {
        std::int32_t level;
        double price;
    } cases[] = {{1, 20000.0}, {2, 170000.0}, {3, 820000.0}, {4, 2570000.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FryingLevelCommand::Price(c.level, BalanceTables::Current()), c.price) << c.level;
    }
}

// Recruiting depends on the head count before the new employee, as 20000 x (count + 1)^4.5, so the
// first one already costs 20000. Salaries follow 600000 x count^3 and are 0 with nobody employed:
// count 3 gives 512 x 20000 = 10240000 to recruit and 27 x 600000 = 16200000 a month.
TEST(PriceTables, RecruitingAndSalariesByHeadCount) {
    const struct {
        std::int32_t count;
        double recruit;
        double salary;
    } cases[] = {{0, 20000.0, 0.0},           {1, 452548.0, 600000.0},     {2, 2805922.0, 4800000.0},
                 {3, 10240000.0, 16200000.0}, {5, 63490774.0, 75000000.0}, {10, 971174071.0, 600000000.0}};
    for (const auto& c : cases) {
        // The power of 4.5 leaves a fraction for most counts, such as 452548.34 for count 1, so
        // the price is rounded before the comparison.
        EXPECT_EQ(std::nearbyint(RecruitCommand::Price(c.count, 0, BalanceTables::Current())), c.recruit)
            << c.count;
        EXPECT_DOUBLE_EQ(RecruitCommand::MonthlySalary(c.count, 0, BalanceTables::Current()), c.salary)
            << c.count;
    }
}

TEST(PriceTables, TheChefLowersRecruitingAndSalaries) {
    // Chef level 35: class 3, step 5 -> -0.5 x 5 - 21 = -23.5 %.
    EXPECT_FLOAT_EQ(RecruitCommand::ChefCostPercent(35, BalanceTables::Current()), -23.5f);
    // The same -23.5 % applies to both costs: 20000 x 0.765 = 15300 here, and 4800000 x 0.765 =
    // 3672000 for the salaries of two.
    EXPECT_EQ(std::nearbyint(RecruitCommand::Price(0, 35, BalanceTables::Current())), 15300.0);
    EXPECT_EQ(std::nearbyint(RecruitCommand::MonthlySalary(2, 35, BalanceTables::Current())), 3672000.0);
}

// The rows follow 10000 x (level^5 + 1), one power steeper than the frying level: level 3 gives
// 244 x 10000 = 2440000.
TEST(PriceTables, EmployeeLevel) {
    const struct {
        std::int32_t level;
        double price;
    } cases[] = {{1, 20000.0}, {2, 330000.0}, {3, 2440000.0}, {5, 31260000.0}, {10, 1000010000.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TrainingCommand::Price(c.level, BalanceTables::Current()), c.price) << c.level;
    }
}

// Each level costs half as much again as the one before, starting from 10000, and the result is
// rounded to a whole amount: level 5 gives 75937.5, paid as 75938.
TEST(PriceTables, ChefLevelAndClassUpgrade) {
    const struct {
        std::int32_t level;
        double price;
    } cases[] = {{0, 10000.0}, {1, 15000.0},  {2, 22500.0},   {3, 33750.0},     {4, 50625.0},
                 {5, 75938.0}, {9, 384434.0}, {10, 576650.0}, {19, 22168378.0}, {20, 33252567.0}};
    for (const auto& c : cases) {
        // No rounding here, unlike the recruiting test: the command itself must return the whole
        // number.
        EXPECT_EQ(ChefLevelCommand::Price(c.level, BalanceTables::Current()), c.price) << c.level;
    }
    // A promotion costs three times the level price after that price is rounded: 3 x 384434 =
    // 1153302. Tripling the unrounded 384433.59 would give 1153301.
    EXPECT_EQ(PromotionCommand::Price(9, BalanceTables::Current()), 1153302.0);
    EXPECT_EQ(PromotionCommand::Price(19, BalanceTables::Current()), 66505134.0);

    // The popup's promotion rows are the tables': one per class below the top, a certain
    // first promotion and a last one that is a long shot, dearer in crystals class by class.
    const ChefPopupScript chef;
    // The sizes are asserted, not just expected, because front() and back() on an empty vector are
    // undefined and the loop below indexes both vectors by the length of the first.
    ASSERT_EQ(chef.ratingUpgradePercent.size(), 7u);
    ASSERT_EQ(chef.ratingUpgradeCristalCost.size(), 7u);
    EXPECT_EQ(chef.ratingUpgradePercent.front(), 100.0f);
    EXPECT_EQ(chef.ratingUpgradePercent.back(), 15.0f);
    EXPECT_EQ(chef.ratingUpgradeCristalCost.front(), 1);
    EXPECT_EQ(chef.ratingUpgradeCristalCost.back(), 150);
    for (std::size_t c = 1; c < chef.ratingUpgradePercent.size(); ++c) {
        EXPECT_LT(chef.ratingUpgradePercent[c], chef.ratingUpgradePercent[c - 1]) << c;
        EXPECT_GT(chef.ratingUpgradeCristalCost[c], chef.ratingUpgradeCristalCost[c - 1]) << c;
    }
}

TEST(PriceTables, BuildingPricesAndEffectChanges) {
    // Four upgrades, each dearer than the one before; the first and the last as they are known.
    const BuildingUpgradePopup building;
    ASSERT_EQ(building.price.size(), 4u);
    EXPECT_EQ(building.price.front(), 100000000.0);
    EXPECT_EQ(building.price.back(), 2500000000000.0);
    for (std::size_t b = 1; b < building.price.size(); ++b) {
        EXPECT_GT(building.price[b], building.price[b - 1]) << b;
    }

    const struct {
        float cur;
        float next;
        const char* text;
    } changes[] = {{0, 100, "(+100%)"}, {0, -10, "(-10%)"},    {500, 500, "(+0%)"},
                   {-10, -10, "(+0%)"}, {200, 300, "(+100%)"}, {-20, -30, "(-10%)"}};
    for (const auto& c : changes) {
        // The text is the difference in percentage points, not the relative change: 200 to 300
        // reads +100%, not +50%. No change still carries a plus sign.
        EXPECT_EQ(BuildingUpgradePopup::ChangeText(c.cur, c.next), c.text) << c.cur << " " << c.next;
    }
}

// The cut starts at building level 3 with 20 % and is 30 % at level 4. A fraction is rounded up:
// 333 x 0.8 = 266.4 is paid as 267, where rounding to the nearest would give 266.
TEST(PriceTables, MarketingDiscountByBuildingLevel) {
    const struct {
        std::int32_t price;
        std::int32_t building;
        double paid;
    } cases[] = {{100000, 0, 100000.0},    {100000, 2, 100000.0},  {100000, 3, 80000.0},
                 {100000, 4, 70000.0},     {1000000, 3, 800000.0}, {10000000, 4, 7000000.0},
                 {10000000, 3, 8000000.0}, {333, 3, 267.0},        {7, 4, 5.0}};
    for (const auto& c : cases) {
        // Amounts that are whole after the cut must stay so; a stray floating-point remainder,
        // once rounded up, would add 1 and fail here.
        EXPECT_EQ(MarketingCommand::PriceToPay(c.price, c.building, BalanceTables::Current()), c.paid)
            << c.price << "@" << c.building;
    }
}

// The payout is multiplier x best x chicken price, with best counted as at least 10, so 0 and 9
// both pay 10 x 16000 = 160000. The chicken prices used are the recipe prices of levels 0, 4 and
// 55.
TEST(PriceTables, ExchangePayout) {
    const struct {
        float multiplier;
        std::int32_t best;
        std::int32_t chickenPrice;
        double gold;
    } cases[] = {{1.0f, 0, 16000, 160000.0},     {1.0f, 25, 16000, 400000.0},
                 {1.0f, 9, 16000, 160000.0},     {3.5f, 0, 16000, 560000.0},
                 {13.0f, 40, 59000, 30680000.0}, {3.5f, 100, 323000, 113050000.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExchangeCommand::Payout(c.multiplier, c.best, c.chickenPrice), c.gold)
            << c.multiplier << " " << c.best << " " << c.chickenPrice;
    }
}

// The upper end of a bracket belongs to it: 12000000 is still taxed at 6 % and 12000001 falls
// under 15 %. Zero income and losses have rate 0.
TEST(PriceTables, MarginalTaxRate) {
    const struct {
        double income;
        int rate;
    } cases[] = {{-5000000.0, 0},    {0.0, 0},           {1.0, 6},          {10000000.0, 6},
                 {12000000.0, 6},    {12000001.0, 15},   {40000000.0, 15},  {58000001.0, 24},
                 {1096000000.0, 40}, {1096000001.0, 42}, {1100000000.0, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(FinanceTabScript::GetTaxPercent(c.income), c.rate) << c.income;
    }
    // Each rate applies only to the part of the income inside its bracket: 12000000 x 6 % +
    // 28000000 x 15 % = 720000 + 4200000 = 4920000.
    EXPECT_DOUBLE_EQ(FinanceTabScript::GetTax(40000000.0), 4920000.0);
    EXPECT_EQ(FinanceTabScript::GetTax(-1.0), 0.0);
}

// A decimal is shown only when it is not zero, and the noise of a float such as 0.1f must not
// show. Negative zero prints without its sign.
TEST(PriceTables, EffectPercentTexts) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1%"}, {0.3f, "0.3%"}, {4.5f, "4.5%"},   {-23.5f, "-23.5%"}, {40.0f, "40%"},
                 {0.0f, "0%"},   {-0.0f, "0%"},  {-0.2f, "-0.2%"}, {2.0f, "2%"},       {160.0f, "160%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PercentText::Of(c.value), c.text) << c.value;
    }
}

// Numbers are padded to two digits and shown as passed in, so the first recipe is 00, not 01.
TEST(PriceTables, RecipeNumbers) {
    EXPECT_EQ(ResearchTabScript::RecipeNumberText(0), "No. 00");
    EXPECT_EQ(ResearchTabScript::RecipeNumberText(7), "No. 07");
    EXPECT_EQ(ResearchTabScript::RecipeNumberText(12), "No. 12");
    EXPECT_EQ(ResearchTabScript::RecipeNumberText(55), "No. 55");
}

}  // namespace
}  // namespace fry
