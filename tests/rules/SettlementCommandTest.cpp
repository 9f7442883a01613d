/*
 * Runs the settlement on edited records and checks the charge, the refusal and the resulting
 * record; a second test calls the tax calculation on its own. A case edits a record, then gives
 * the expected result as further edits, starting with NextEvening and adding what it is about:
 * best day, buffs, top-up, salaries or tax. The figures follow one order: salaries and tax are
 * charged first, and gold then below 7000 is raised to 7000.
 */
#include <gtest/gtest.h>

#include "CommandCases.h"
#include "rules/SettlementCommand.h"

namespace fry {
namespace {

using testing::ExpectCases;

// What every settlement does: the next evening's clock, the day's stock and frying cleared,
// the day's sales counted into the best day.
void NextEvening(MainSave& r) {
    // A day run to 2400 and one ended at 2013 both restart at 1800. The date and the daily and
    // monthly money totals are not reset here, so a settlement is expected to add to the totals
    // without clearing them.
    r.inGameTime = 1800;
    r.rawChicken = 0.0;
    r.friedChicken = 0.0;
    r.chickenMake = 0.0f;
    r.employeeChickenMake = 0.0f;
    r.sellingChickenCount = 0;
}

TEST(SettlementCommandTest, ClosesTheDayAndOnAMonthsLastDayChargesSalariesAndTax) {
    ExpectCases(SettlementCommand(),
                {
                    {"an ordinary day",
                     [](MainSave& r) {
                         r.inGameDate = 20200115;
                         r.inGameTime = 2400;
                         r.rawChicken = 5.0;
                         r.friedChicken = 3.0;
                         r.chickenMake = 0.5f;
                         r.employeeChickenMake = 0.25f;
                         r.sellingChickenCount = 12;
                         r.sellingChickenMaxCount = 10;
                         // Covers the edges of the countdown: 2 becomes 1 and 7 becomes 6, while 0
                         // stays 0 and -1 is brought up to 0.
                         r.buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{2, 0, -1, 7});
                     },
                     0, Refusal::None,
                     [](MainSave& r) {
                         NextEvening(r);
                         r.sellingChickenMaxCount = 12;
                         r.buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{1, 0, 0, 6});
                     }},
                    {"a day sold out before midnight keeps a better best day",
                     [](MainSave& r) {
                         r.inGameTime = 2013;
                         r.sellingChickenCount = 4;
                         r.sellingChickenMaxCount = 30;
                     },
                     0, Refusal::None, [](MainSave& r) { NextEvening(r); }},
                    {"money below one raw chicken is topped up, as revenue",
                     [](MainSave& r) { r.gold = 3000; }, 0, Refusal::None,
                     [](MainSave& r) {
                         NextEvening(r);
                         // The top-up is 7000 - 3000 = 4000.
                         r.gold = 7000;
                         r.dailyRevenue = 4000;
                         r.monthlyRevenue = 4000;
                     }},
                    {"a month's profit of 40,000,000 is taxed 4,920,000",
                     [](MainSave& r) {
                         r.inGameDate = 20200131;
                         r.gold = 50000000;
                         r.monthlyRevenue = 50000000;
                         r.monthlyCost = 10000000;
                     },
                     4920000, Refusal::None,
                     [](MainSave& r) {
                         NextEvening(r);
                         r.gold = 50000000 - 4920000;
                         r.dailyCost = 4920000;
                         // The tax joins the month's cost after being worked out from the cost
                         // before it: 50,000,000 - 10,000,000 = 40,000,000.
                         r.monthlyCost = 10000000 + 4920000;
                     }},
                    {"three employees under chef 15 cost 14,823,000, and the loss is topped up",
                     [](MainSave& r) {
                         r.inGameDate = 20200331;
                         r.employeeCount = 3;
                         r.chefLevel = 15;
                     },
                     14823000, Refusal::None,
                     [](MainSave& r) {
                         NextEvening(r);
                         r.gold = 7000;
                         r.dailyCost = 14823000;
                         r.monthlyCost = 14823000;
                         // The charge takes gold to 100000 - 14823000 = -14723000, so it takes
                         // 14730000 to reach 7000. That top-up counts as revenue but brings no tax
                         // with it.
                         r.dailyRevenue = 14823000 - 100000 + 7000;
                         r.monthlyRevenue = 14823000 - 100000 + 7000;
                     }},
                    // In a leap year the month is settled on 28 February; the 29th closes as a day.
                    {"28 February 2020",
                     [](MainSave& r) {
                         r.inGameDate = 20200228;
                         r.monthlyRevenue = 10000000;
                     },
                     600000, Refusal::None,
                     [](MainSave& r) {
                         NextEvening(r);
                         // 100000 - 600000 = -500000, and 507000 lifts it to 7000. The tax is on
                         // the 10,000,000 earned, without the top-up.
                         r.gold = 100000 - 600000 + 507000;
                         r.dailyCost = 600000;
                         r.monthlyCost = 600000;
                         r.dailyRevenue = 507000;
                         r.monthlyRevenue = 10000000 + 507000;
                     }},
                    {"29 February 2020",
                     [](MainSave& r) {
                         r.inGameDate = 20200229;
                         r.monthlyRevenue = 10000000;
                     },
                     0, Refusal::None, [](MainSave& r) { NextEvening(r); }},
                });
}

TEST(SettlementCommandTest, TaxBySlices) {
    // The rate rises by slices: 10,000,000 is taxed 6%, while the 4,000,000 between 1,096,000,000
    // and 1,100,000,000 add 1,680,000, or 42%. A loss is taxed 0, so it gives nothing back.
    const struct {
        double income;
        double tax;
    } cases[] = {{10000000.0, 600000.0},
                 {20000000.0, 1920000.0},
                 {1096000000.0, 395240000.0},
                 {1100000000.0, 396920000.0},
                 {-5.0, 0.0},
                 {0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SettlementCommand::Tax(c.income, BalanceTables::Current()), c.tax) << c.income;
    }
}

}  // namespace
}  // namespace fry
