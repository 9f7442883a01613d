#include "core/Calendar.h"

namespace fry {

Calendar::DateArray Calendar::GetDate(int date) {
    return {date / 10000, (date % 10000) / 100, date % 100};
}

int Calendar::ToDate(const DateArray& dateArray) {
    return dateArray[0] * 10000 + dateArray[1] * 100 + dateArray[2];
}

Calendar::TimeArray Calendar::GetTime(int targetTime) {
    return {targetTime / 100, targetTime % 100};
}

Calendar::TimeArray Calendar::AddTime(int targetTime, int addTime) {
    TimeArray t = GetTime(targetTime);
    t[1] += addTime;
    // Whole hours at once rather than one by one: the same result, without a long loop for
    // a large addition.
    if (t[1] >= 60) {
        t[0] += t[1] / 60;
        t[1] %= 60;
    }
    return t;
}

bool Calendar::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Calendar::DateArray Calendar::AddDate(int currentDate, int addDate) {
    DateArray d = GetDate(currentDate);
    // The table is taken once, from the starting year.
    std::array<int, 12> lengths = kMonthLengths;
    if (IsLeapYear(d[0])) {
        lengths[1] = 29;
    }
    d[2] += addDate;
    // A month outside 1..12 (a corrupt date) would index outside the table; such a date
    // is returned with only the day added.
    while (d[1] >= 1 && d[1] <= 12 && d[2] > lengths[static_cast<std::size_t>(d[1] - 1)]) {
        d[2] -= lengths[static_cast<std::size_t>(d[1] - 1)];
        d[1] += 1;
        if (d[1] > 12) {
            d[0] += 1;
            d[1] = 1;
        }
    }
    return d;
}

bool Calendar::IsEndOfMonth(int targetDate) {
    const DateArray d = GetDate(targetDate);
    if (d[1] < 1 || d[1] > 12) {
        return false;
    }
    return d[2] == kMonthLengths[static_cast<std::size_t>(d[1] - 1)];
}

std::string Calendar::GetDateText(int numDate) {
    return GetDateText(GetDate(numDate));
}

std::string Calendar::GetDateText(const DateArray& dateArray) {
    return std::to_string(dateArray[0]) + "." + std::to_string(dateArray[1]) + "." +
           std::to_string(dateArray[2]);
}

}  // namespace fry
