/*
 * Checks the shop's clock and the settlement at the end of a day. The clock tests resume the game,
 * step an exact number of frames and read the time from the record or the shown text. The
 * settlement tests skip the clock: they fill in the record, call the static EndTheDay, and compare
 * the record with the receipt it opens. Dates are whole numbers such as 20200131 and times such as
 * 1830, so neither can be used directly to count days or minutes.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/ToStringWithUnit.h"
#include "engine/Localization.h"
#include "sim/DayNightManager.h"
#include "sim/TimeManager.h"

namespace fry {
namespace {

using testing::ShopFixture;

class ClockTest : public ShopFixture {
  protected:
    // Besides the clock these tests need the popups, because pausing and resuming go through them,
    // and the bars, because the end of the day empties them. The step at the end lets the clock
    // show its first text.
    void SetUp() override {
        ShopFixture::SetUp();
        BuildPopups();
        BuildBars();
        BuildClock();
        h.Step();
    }
    std::string Shown() const { return clock->dateTimeText->text; }
};

TEST_F(ClockTest, ShowsTheDateAndWaitsForTheResumeList) {
    EXPECT_EQ(TimeManager::instance, clock);
    EXPECT_EQ(Shown(), "2020.1.1 18:00");
    // Time passes in the runtime but not in the shop, since nobody has resumed the game.
    h.StepSeconds(5.0);
    EXPECT_EQ(save().inGameTime, 1800);
}

// A tick is one game minute and takes 20 frames, so frame 19 still shows the old time and frame 20
// the new one. The steps add up to 1 + 4 + 354 = 359 ticks, which is 23:59; the 360th ends the
// day.
TEST_F(ClockTest, AMinuteEveryThirdOfASecondAndTheDayEndsAtMidnight) {
    popups->ResumeGame();
    h.Step(19);
    EXPECT_EQ(Shown(), "2020.1.1 18:00");
    h.Step(1);
    EXPECT_EQ(Shown(), "2020.1.1 18:01");
    h.Step(20 * 4);
    EXPECT_EQ(Shown(), "2020.1.1 18:05");
    h.Step(20 * 354);
    EXPECT_EQ(save().inGameTime, 2359);
    EXPECT_FALSE(IsOpen(objectIndex::endOfMonthPopup));
    h.Step(20);
    // 360 ticks, 7200 frames: the day ends, the clock is back at 18:00 and stopped.
    EXPECT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_EQ(save().inGameTime, 1800);
    EXPECT_FALSE(clock->timeCoroutine);
    // Two more seconds would bring six ticks if the clock were still running.
    h.StepSeconds(2.0);
    EXPECT_EQ(save().inGameTime, 1800);
}

// The 15 frames before the pause are lost, and the 30 during it do not count. If the part before
// the pause were kept, the tick would come 5 frames after resuming and not 20.
TEST_F(ClockTest, APauseDiscardsThePartOfTheTickThatHadPassed) {
    popups->ResumeGame();
    h.Step(15);
    popups->PopupWithPause(objectIndex::alertPopup);
    h.Step(30);
    popups->HidePopup(objectIndex::alertPopup, true);
    h.Step(19);
    EXPECT_EQ(save().inGameTime, 1800);
    h.Step(1);
    EXPECT_EQ(save().inGameTime, 1801);
}

TEST_F(ClockTest, RepeatedStartsAndPausesKeepOneRoutine) {
    // The count is taken while the clock stands still, so before + 1 means exactly one running
    // clock. A second routine would make the time pass twice as fast.
    const int before = rt().routines().Count();
    clock->StartTimeFlow();
    clock->StartTimeFlow();
    EXPECT_EQ(rt().routines().Count(), before + 1);
    for (int i = 0; i < 2; ++i) {
        popups->PauseGame();
        popups->ResumeGame();
    }
    EXPECT_EQ(rt().routines().Count(), before + 1);
    // A second stop has nothing left to stop and must not fail or remove another routine.
    clock->StopTimeFlow();
    clock->StopTimeFlow();
    EXPECT_EQ(rt().routines().Count(), before);
}

TEST_F(ClockTest, DrivesTheSky) {
    DayNightManager* sky = nullptr;
    {
        Runtime::BuildScope scope(rt());
        sky = rt().CreateObject("Sky")->AddComponent<DayNightManager>();
    }
    popups->ResumeGame();
    h.Step(20 * 60);
    // The evening from 18:00 to midnight has 360 minutes, and 60 ticks have passed.
    EXPECT_FLOAT_EQ(sky->dayNight, 60.0f / 360.0f);
}

using ResumedDay = ShopFixture;

TEST_F(ResumedDay, TheSkyShowsTheEveningAlreadyReached) {
    // Set before the clock is built, so the clock starts from a saved evening. 21:00 is 180
    // minutes after 18:00, and 180 / 360 = 0.5. The game is not resumed, so the clock has to set
    // the sky and its text at the start without waiting for a tick.
    save().inGameTime = 2100;
    DayNightManager* sky = nullptr;
    {
        Runtime::BuildScope scope(rt());
        sky = rt().CreateObject("Sky")->AddComponent<DayNightManager>();
    }
    BuildPopups();
    BuildClock();
    h.Step();
    EXPECT_FLOAT_EQ(sky->dayNight, 0.5f);
    EXPECT_EQ(clock->dateTimeText->text, "2020.1.1 21:00");
}

// Month and day lose their leading zero, so 0105 becomes 1.5, while the minutes keep two digits,
// so 1805 becomes 18:05.
TEST(TimeManager, DateAndTimeTextsHaveNoLeadingZeros) {
    EXPECT_EQ(TimeManager::DateTimeText(20200101, 1800), "2020.1.1 18:00");
    EXPECT_EQ(TimeManager::DateTimeText(20201231, 1805), "2020.12.31 18:05");
    EXPECT_EQ(TimeManager::DateTimeText(20200105, 2400), "2020.1.5 24:00");
}

// A higher rate applies to the part of the income above its limit and not to the whole. The first
// 12,000,000 are taxed at 6%, which gives 720,000; of 20,000,000 the other 8,000,000 are taxed at
// 15% and add 1,200,000. Above 1,096,000,000 the rate is 42%. Without a profit there is no tax,
// and a loss does not give money back.
TEST(TimeManager, TaxIsChargedSliceBySlice) {
    struct Case {
        double income;
        double tax;
    };
    const Case cases[] = {
        {10'000'000.0, 600'000.0},
        {20'000'000.0, 720'000.0 + 1'200'000.0},
        {40'000'000.0, 720'000.0 + 28'000'000.0 * 0.15},
        {1'096'000'000.0, 395'240'000.0},
        {1'100'000'000.0, 395'240'000.0 + 4'000'000.0 * 0.42},
        {0.0, 0.0},
        {-5.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TimeManager::GetTax(c.income), c.tax, 1e-6) << c.income;
    }
}

TEST(TimeManager, SalariesFollowTheStaffCubedAndTheChef) {
    MainSave save;
    save.employeeCount = 3;
    // Three employees cost 3 * 3 * 3 * 600,000 = 16,200,000.
    EXPECT_DOUBLE_EQ(TimeManager::GetSalaries(save), 16'200'000.0);
    save.chefLevel = 15;
    // A chef of level 15 lowers the salaries by 8.5%: 16,200,000 * 0.915 = 14,823,000. The result
    // is rounded before comparing because the rate is not exact in floating point.
    EXPECT_EQ(std::nearbyint(TimeManager::GetSalaries(save)), 14'823'000.0);
    save.employeeCount = 0;
    EXPECT_EQ(TimeManager::GetSalaries(save), 0.0);
    // A staff whose cube leaves the 32-bit range is still counted.
    save.chefLevel = 0;
    save.employeeCount = 2000;
    EXPECT_DOUBLE_EQ(TimeManager::GetSalaries(save), 8e9 * 600000.0);
}

// No clock is built here: EndTheDay is static and works on the record, the popups and the bars.
class SettlementTest : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        BuildPopups();
        BuildBars();
        h.Step();
    }
};

// The profit of 50,000,000 - 10,000,000 = 40,000,000 is taxed with 4,920,000. There are no
// salaries in this case, so this sum alone leaves the gold and is added to the cost of both the
// day and the month. The receipt is filled after that: its cost includes the tax, and its total is
// 50,000,000 - 14,920,000 = 35,080,000.
TEST_F(SettlementTest, AMonthsLastDayChargesTaxAndSalariesAndShowsTheMonth) {
    save().inGameDate = 20200131;
    save().monthlyRevenue = 50'000'000.0;
    save().monthlyCost = 10'000'000.0;
    save().dailyRevenue = 300'000.0;
    save().gold = 40'000'000.0;
    TimeManager::EndTheDay();
    EXPECT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_EQ(receipt->myArgs, std::vector<std::string>{TimeManager::kMonthEnd});
    EXPECT_DOUBLE_EQ(save().gold, 40'000'000.0 - 4'920'000.0);
    EXPECT_DOUBLE_EQ(save().monthlyCost, 14'920'000.0);
    EXPECT_DOUBLE_EQ(save().dailyCost, 4'920'000.0);
    EXPECT_EQ(receipt->yearText->text, "2020");
    EXPECT_EQ(receipt->dateText->text, "1.31");
    EXPECT_EQ(receipt->billType->GetComponent<Localize>()->term(), TimeManager::kMonthEnd);
    EXPECT_EQ(receipt->headLineText->GetComponent<Localize>()->term(), TimeManager::kMonthEnd);
    EXPECT_EQ(receipt->costText->text, ToStringWithUnit::GetValueWithUnit2(14'920'000.0));
    EXPECT_EQ(receipt->revenueText->text, ToStringWithUnit::GetValueWithUnit2(50'000'000.0));
    EXPECT_EQ(receipt->totalText->text, ToStringWithUnit::GetValueWithUnit2(35'080'000.0));
    EXPECT_EQ(save().questProgress[QuestIndexEnum::EndOfMonth], 1.0);
}

// The salaries lower the profit before it is taxed: 30,000,000 - 14,823,000 = 15,177,000, which
// gives a tax of 720,000 + 3,177,000 * 0.15 = 1,196,550. Both amounts are rounded to whole numbers
// when they are charged.
TEST_F(SettlementTest, SalariesAreChargedAfterTheTaxOnTheProfitLeftByThem) {
    save().inGameDate = 20200430;
    save().employeeCount = 3;
    save().chefLevel = 15;
    save().monthlyRevenue = 30'000'000.0;
    save().gold = 20'000'000.0;
    TimeManager::EndTheDay();
    const double tax =
        TimeManager::GetTax(30'000'000.0 - 16'200'000.0 * (1.0 + static_cast<double>(-8.5f / 100.0f)));
    EXPECT_DOUBLE_EQ(save().monthlyCost, std::nearbyint(tax) + 14'823'000.0);
    EXPECT_DOUBLE_EQ(save().gold, 20'000'000.0 - std::nearbyint(tax) - 14'823'000.0);
}

// The day's stock, progress and time go back to their start, while the month's revenue stays,
// since the month goes on. The receipt shows the day's own numbers: 90,000 - 28,000 = 62,000.
TEST_F(SettlementTest, AnOrdinaryDayResetsTheDayAndShowsItsOwnTotals) {
    save().inGameDate = 20200115;
    save().inGameTime = 2130;
    save().rawChicken = 4.0;
    save().friedChicken = 3.0;
    save().chickenMake = 50.0f;
    save().employeeChickenMake = 20.0f;
    // Today's 12 sales beat the record of 10, so the record becomes 12 before the count is
    // cleared; clearing first would lose it.
    save().sellingChickenCount = 12;
    save().sellingChickenMaxCount = 10;
    save().dailyRevenue = 90'000.0;
    save().dailyCost = 28'000.0;
    save().monthlyRevenue = 500'000.0;
    // The four values cover the cases of the countdown: 2 becomes 1, 1 runs out at 0, 0 stays, and
    // a negative value is brought up to 0.
    save().buffLeftDays[0] = 2;
    save().buffLeftDays[1] = 0;
    save().buffLeftDays[2] = -1;
    save().buffLeftDays[3] = 1;
    bars->SetProgressBar(0.5);
    TimeManager::EndTheDay();
    EXPECT_EQ(receipt->myArgs, std::vector<std::string>{TimeManager::kDayEnd});
    EXPECT_EQ(save().inGameTime, 1800);
    EXPECT_EQ(save().rawChicken, 0.0);
    EXPECT_EQ(save().friedChicken, 0.0);
    EXPECT_EQ(save().chickenMake, 0.0f);
    EXPECT_EQ(save().employeeChickenMake, 0.0f);
    EXPECT_EQ(save().sellingChickenMaxCount, 12);
    EXPECT_EQ(save().sellingChickenCount, 0);
    EXPECT_EQ(bars->progressBarImage->localScale.x, 0.0f);
    EXPECT_FALSE(bars->isEmployeeProgressBarShow);
    EXPECT_EQ(save().buffLeftDays.Values(), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(receipt->costText->text, ToStringWithUnit::GetValueWithUnit2(28'000.0));
    EXPECT_EQ(receipt->revenueText->text, ToStringWithUnit::GetValueWithUnit2(90'000.0));
    EXPECT_EQ(receipt->totalText->text, ToStringWithUnit::GetValueWithUnit2(62'000.0));
    EXPECT_EQ(save().questProgress[QuestIndexEnum::EndOfMonth], 0.0);
    EXPECT_EQ(save().monthlyRevenue, 500'000.0);
}

// With 3,000 gold the shop is given 4,000 and has 7,000. The gift is booked as revenue of the day
// and the month before the receipt is filled, so the receipt shows it too.
TEST_F(SettlementTest, ThePoorestShopStartsTheNextDayWithOneRawChicken) {
    save().gold = 3'000.0;
    TimeManager::EndTheDay();
    EXPECT_EQ(save().gold, 7'000.0);
    EXPECT_EQ(save().dailyRevenue, 4'000.0);
    EXPECT_EQ(save().monthlyRevenue, 4'000.0);
    EXPECT_EQ(receipt->revenueText->text, ToStringWithUnit::GetValueWithUnit2(4'000.0));
}

// With employees the bar stays visible and is set to zero; on the ordinary day above it ends up
// hidden.
TEST_F(SettlementTest, EmployeesBarIsEmptiedWhenThereAreEmployees) {
    save().employeeCount = 2;
    bars->SetEmployeeProgressBar(0.7);
    TimeManager::EndTheDay();
    EXPECT_TRUE(bars->isEmployeeProgressBarShow);
    EXPECT_EQ(bars->employeeProgressBarImage->localScale.x, 0.0f);
}

// February is closed on the 28th even in a leap year. The 29th is then an ordinary day, so the
// month is not taxed twice.
TEST_F(SettlementTest, LeapFebruaryIsSettledOnThe28th) {
    save().inGameDate = 20200228;
    TimeManager::EndTheDay();
    EXPECT_EQ(receipt->myArgs[0], TimeManager::kMonthEnd);
    save().inGameDate = 20200229;
    TimeManager::EndTheDay();
    EXPECT_EQ(receipt->myArgs[0], TimeManager::kDayEnd);
}

TEST_F(SettlementTest, TheOpenReceiptIsSavedAtOnce) {
    save().inGameDate = 20200331;
    save().rawChicken = 5.0;
    save().isChickenBuy = true;
    TimeManager::EndTheDay();
    EXPECT_EQ(save().pendingReceipt.Get(), TimeManager::kMonthEnd);
    // Loading replaces the record in memory with the stored one, so the checks below show what
    // EndTheDay itself has saved. The purchase flag is still set because it is cleared by Confirm
    // and not by the end of the day.
    SaveManager::LoadData();
    EXPECT_EQ(save().pendingReceipt.Get(), TimeManager::kMonthEnd);
    EXPECT_EQ(save().rawChicken, 0.0);
    EXPECT_EQ(save().inGameTime, 1800);
    EXPECT_TRUE(save().isChickenBuy);
}

// What Confirm clears depends on the receipt. After a month's end the totals of both the month and
// the day go to zero; after an ordinary day the month's revenue of 2,000 stays and the day's cost
// is cleared. The totals have to last until then, because the open receipt is about them.
TEST_F(SettlementTest, ConfirmClearsWhatTheReceiptShowed) {
    save().inGameDate = 20200131;
    save().monthlyRevenue = 1'000.0;
    save().dailyRevenue = 1'000.0;
    save().isChickenBuy = true;
    TimeManager::EndTheDay();
    receipt->Confirm();
    EXPECT_EQ(save().monthlyRevenue, 0.0);
    EXPECT_EQ(save().monthlyCost, 0.0);
    EXPECT_EQ(save().dailyRevenue, 0.0);
    EXPECT_FALSE(save().isChickenBuy);

    save().inGameDate = 20200201;
    save().monthlyRevenue = 2'000.0;
    save().dailyCost = 500.0;
    TimeManager::EndTheDay();
    receipt->Confirm();
    EXPECT_EQ(save().monthlyRevenue, 2'000.0);
    EXPECT_EQ(save().dailyCost, 0.0);
}

}  // namespace
}  // namespace fry
