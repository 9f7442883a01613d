#pragma once

#include <array>
#include <string>

#include "core/Calendar.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace fry {

class MainSave;
class Text;

// The shop's in-game clock: from 18:00 to 24:00 one minute passes every min30Second / 30
// seconds, showing date and time and darkening the sky; at 24:00 the day ends. The clock
// runs only while the game is not paused (the popup manager's pause and resume lists stop
// and restart it). The day's settlement lives here too.
class TimeManager : public Component, public Calendar {
  public:
    static inline TimeManager* instance = nullptr;

    // Settlement kinds; each is also the term of the receipt's title.
    static constexpr const char* kMonthEnd = "\xec\x9b\x94\xeb\xa7\x90\xec\xa0\x95\xec\x82\xb0";  // 월말정산
    static constexpr const char* kDayEnd = "\xec\x9d\xbc\xeb\xa7\x90\xec\xa0\x95\xec\x82\xb0";  // 일말정산

    // Seconds per 30 in-game minutes.
    float min30Second = 10.0f;
    RoutineHandle timeCoroutine{};
    Text* dateTimeText = nullptr;

    void StartTimeFlow();
    void StopTimeFlow();
    // "2020.1.1 18:05": the date text, a space, the hour, ":" and the minute in two digits.
    void SetDateTimeText(int numDate, int numTime);
    static std::string DateTimeText(int numDate, int numTime);

    // The income tax of a month's income: the tax bands of the balance tables, one slice
    // after the other, and the rest's rate beyond them.
    static double GetTax(double income);
    // The month's salaries of the record's employees, with the chef's cost effect.
    static double GetSalaries(const MainSave& save);
    // Ends the business day: the month's tax and salaries on its last day, the stock
    // thrown away, the day's counters reset, the money topped up to one raw chicken, and
    // the receipt opened with a pause. The open receipt is kept in the record (and saved)
    // so that quitting now does not settle the day again at the next start.
    static void EndTheDay();

    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    Routine TimeFlow();
    double TickSeconds() const;
};

}  // namespace fry
