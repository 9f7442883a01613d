#pragma once

#include <array>
#include <string>

namespace fry {

// The calendar arithmetic on the record's date and time numbers: a date is
// year * 10000 + month * 100 + day (20200101), a time of day hour * 100 + minute (1800).
// The shop's clock derives from this class, so its calendar operations are these.
class Calendar {
  public:
    using DateArray = std::array<int, 3>;  // year, month, day
    using TimeArray = std::array<int, 2>;  // hour, minute

    // Days of January to December; February counts 28 here in every year.
    static constexpr std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    static DateArray GetDate(int date);
    static int ToDate(const DateArray& dateArray);
    static TimeArray GetTime(int targetTime);
    // Adds minutes; the hour is not wrapped at 24, so the last tick of a day gives 24:00.
    static TimeArray AddTime(int targetTime, int addTime);
    // Adds days, rolling over months and years. February has 29 days when the starting
    // year is a leap year. Negative days are not supported and leave the day as it falls.
    static DateArray AddDate(int currentDate, int addDate);
    // Whether the day is the last of its month in the fixed table (February always 28,
    // so 29 February is the end of no month).
    static bool IsEndOfMonth(int targetDate);
    // "2020.1.5": year, month and day without leading zeros.
    static std::string GetDateText(int numDate);
    static std::string GetDateText(const DateArray& dateArray);

    static bool IsLeapYear(int year);
};

}  // namespace fry
