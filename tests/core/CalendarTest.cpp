/*
 * Pins down the date and time arithmetic of Calendar, which packs a date into one integer such as
 * 20200105 and a time into one such as 1800. The checks go from splitting and joining these
 * numbers, through adding minutes and days, to month ends and text. The calls are static and the
 * tests share no state, so each test stands alone.
 */
#include <gtest/gtest.h>

#include "core/Calendar.h"

namespace fry {
namespace {

using Date = Calendar::DateArray;
using Clock = Calendar::TimeArray;

TEST(CalendarTest, SplitsAndJoinsDatesAndTimes) {
    EXPECT_EQ(Calendar::GetDate(20200105), (Date{2020, 1, 5}));
    EXPECT_EQ(Calendar::GetDate(21001231), (Date{2100, 12, 31}));
    EXPECT_EQ(Calendar::ToDate({2020, 1, 5}), 20200105);
    EXPECT_EQ(Calendar::ToDate(Calendar::GetDate(20211130)), 20211130);
    EXPECT_EQ(Calendar::GetTime(1800), (Clock{18, 0}));
    EXPECT_EQ(Calendar::GetTime(2359), (Clock{23, 59}));
    EXPECT_EQ(Calendar::GetTime(2400), (Clock{24, 0}));
}

TEST(CalendarTest, AddTimeCarriesMinutesIntoUnwrappedHours) {
    struct Case {
        int time;
        int add;
        Clock expected;
    };
    // Minutes carry into hours, but hours do not wrap at midnight: 2359 plus 1 makes 60 minutes,
    // so the hour becomes 24 and not 0. The amount added is a plain count of minutes, so 130 means
    // 2 hours and 10 minutes.
    const Case cases[] = {
        {1800, 1, {18, 1}},    {1859, 1, {19, 0}}, {2359, 1, {24, 0}},
        {1800, 130, {20, 10}}, {1800, 0, {18, 0}}, {2400, 61, {25, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar::AddTime(c.time, c.add), c.expected) << c.time << " + " << c.add;
    }
}

TEST(CalendarTest, AddDateRollsMonthsAndYearsWithLeapFebruary) {
    struct Case {
        int date;
        int add;
        Date expected;
    };
    const Case cases[] = {
        {20200101, 1, {2020, 1, 2}},   {20200131, 1, {2020, 2, 1}}, {20201231, 1, {2021, 1, 1}},
        {20200228, 1, {2020, 2, 29}},  {20200229, 1, {2020, 3, 1}}, {20210228, 1, {2021, 3, 1}},
        {20000228, 1, {2000, 2, 29}},  {21000228, 1, {2100, 3, 1}}, {20200430, 1, {2020, 5, 1}},
        {20200101, 366, {2021, 1, 1}}, {20200101, 0, {2020, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar::AddDate(c.date, c.add), c.expected) << c.date << " + " << c.add;
    }
}

// With 28 days in February, 60 days from 20191231 use up 31 in January and 28 in February, and the
// last one lands on March 1.
TEST(CalendarTest, AddDateKeepsTheStartingYearsFebruaryForTheWholeCall) {
    // From 2019 (not leap) over the February of 2020: the table of 2019 is used throughout.
    EXPECT_EQ(Calendar::AddDate(20191231, 60), (Date{2020, 3, 1}));
    // From 2020 (leap) into 2021: 29 days in the February of 2021 too.
    EXPECT_EQ(Calendar::AddDate(20201231, 59), (Date{2021, 2, 28}));
    EXPECT_EQ(Calendar::AddDate(20201231, 60), (Date{2021, 2, 29}));
}

TEST(CalendarTest, AddDateOnACorruptMonthDoesNotRunOffTheTable) {
    // Months 13 and 0 have no length to roll over at, so the days are simply added: 40 plus 1
    // stays as day 41.
    EXPECT_EQ(Calendar::AddDate(20201340, 1), (Date{2020, 13, 41}));
    EXPECT_EQ(Calendar::AddDate(20200040, 1), (Date{2020, 0, 41}));
    EXPECT_FALSE(Calendar::IsEndOfMonth(20201331));
    EXPECT_FALSE(Calendar::IsEndOfMonth(20200031));
}

TEST(CalendarTest, EndOfMonthUsesTheFixedTable) {
    // February ends on the 28th here in leap years too, unlike in AddDate, which does reach
    // 20200229.
    for (int date : {20200131, 20200228, 20210228, 20200430, 20201231}) {
        EXPECT_TRUE(Calendar::IsEndOfMonth(date)) << date;
    }
    for (int date : {20200229, 20200431, 20200130, 20200101}) {
        EXPECT_FALSE(Calendar::IsEndOfMonth(date)) << date;
    }
}

TEST(CalendarTest, DateTextHasNoLeadingZeros) {
    EXPECT_EQ(Calendar::GetDateText(20200101), "2020.1.1");
    EXPECT_EQ(Calendar::GetDateText(20200105), "2020.1.5");
    EXPECT_EQ(Calendar::GetDateText(20211231), "2021.12.31");
    EXPECT_EQ(Calendar::GetDateText(Date{2020, 2, 29}), "2020.2.29");
}

}  // namespace
}  // namespace fry
