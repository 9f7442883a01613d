/*
 * Moves the in-game clock on by one minute per tick and settles the day at midnight. TimeFlow
 * waits, adds a minute to the time in the save record, hands the evening's progress to
 * DayNightManager and redraws the text; at hour 24 it calls EndTheDay. The time lives in the
 * record, so stopping the routine loses no more than the tick under way. Start ties stop and start
 * to the popup manager's pause and resume lists.
 */
#include "sim/TimeManager.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "rules/SettlementCommand.h"
#include "sim/DayNightManager.h"
#include "sim/ProgressBarScript.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {
constexpr float kDayMinutes = 360.0f;

// The share of the evening gone: 18:00 gives 0, 21:00 gives 180 / 360 = 0.5 and 24:00 gives 1.
// Nothing clamps it, so an hour before 18 gives a negative value.
float EveningProgress(int hour, int minute) {
    return static_cast<float>((hour - 18) * 60 + minute) / kDayMinutes;
}
}  // namespace

void TimeManager::Start() {
    Runtime::RegisterStaticReset(&TimeManager::ResetStatics);
    // A second clock leaves here, before it can add its own handlers to the pause and resume
    // lists.
    if (instance != nullptr) {
        return;
    }
    instance = this;
    MainSave& save = SaveManager::PlayerData();
    SetDateTimeText(save.inGameDate, save.inGameTime);
    // A day resumed after a reload shows the evening it had reached, not early dusk.
    if (DayNightManager::instance != nullptr) {
        const TimeArray t = GetTime(save.inGameTime);
        DayNightManager::instance->dayNight = EveningProgress(t[0], t[1]);
    }
    if (PopupManager* popups = PopupManager::instance) {
        popups->PauseEvent.Add(MakeAction(&TimeManager::StopTimeFlow));
        popups->ResumeEvent.Add(MakeAction(&TimeManager::StartTimeFlow));
    }
}

void TimeManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TimeManager::ResetStatics() {
    instance = nullptr;
}

void TimeManager::StartTimeFlow() {
    // A resume while the clock runs must not start a second routine, or minutes would pass twice
    // as fast.
    if (timeCoroutine && IsRoutineRunning(timeCoroutine)) {
        return;
    }
    timeCoroutine = StartRoutine(TimeFlow());
}

void TimeManager::StopTimeFlow() {
    if (!timeCoroutine) {
        return;
    }
    StopRoutine(timeCoroutine);
    timeCoroutine = {};
}

double TimeManager::TickSeconds() const {
    // With 10 seconds per 30 minutes a minute takes a third of a second, the whole evening 120
    // seconds.
    return static_cast<double>(min30Second) / 30.0;
}

Routine TimeManager::TimeFlow() {
    {
        const MainSave& save = SaveManager::PlayerData();
        SetDateTimeText(save.inGameDate, save.inGameTime);
    }
    // Waiting comes first, so a resume does not add a minute at once.
    co_await WaitSeconds(TickSeconds());
    while (true) {
        MainSave& save = SaveManager::PlayerData();
        const TimeArray t = AddTime(save.inGameTime, 1);
        if (DayNightManager::instance != nullptr) {
            DayNightManager::instance->dayNight = EveningProgress(t[0], t[1]);
        }
        // Hour and minute are packed into one number: 18 and 5 become 1805.
        save.inGameTime = t[0] * 100 + t[1];
        SetDateTimeText(save.inGameDate, save.inGameTime);
        if (t[0] >= 24) {
            EndTheDay();
        }
        co_await WaitSeconds(TickSeconds());
    }
}

std::string TimeManager::DateTimeText(int numDate, int numTime) {
    const TimeArray t = GetTime(numTime);
    // Minutes keep two digits: "18:5" would read as ten to seven.
    const std::string minute = (t[1] < 10 ? "0" : "") + std::to_string(t[1]);
    return GetDateText(numDate) + " " + std::to_string(t[0]) + ":" + minute;
}

void TimeManager::SetDateTimeText(int numDate, int numTime) {
    // Only a player reads it: without a view the text is not made.
    if (dateTimeText != nullptr && gameObject()->runtime().showsView()) {
        dateTimeText->text = DateTimeText(numDate, numTime);
    }
}

double TimeManager::GetTax(double income) {
    return SettlementCommand::Tax(income, BalanceTables::Current());
}

double TimeManager::GetSalaries(const MainSave& save) {
    return SettlementCommand::Salaries(save, BalanceTables::Current());
}

void TimeManager::EndTheDay() {
    MainSave& save = SaveManager::PlayerData();
    // Asked before Apply works on the same record, so the kind belongs to the day being settled.
    const std::string kind = SettlementCommand::IsMonthEnd(save) ? kMonthEnd : kDayEnd;
    SettlementCommand().Apply(save, BalanceTables::Current());
    if (ProgressBarScript* bars = ProgressBarScript::instance) {
        if (save.employeeCount >= 1) {
            bars->SetEmployeeProgressBar(0.0);
        }
        bars->SetProgressBar(0.0);
    }
    if (PopupManager* popups = PopupManager::instance) {
        popups->PopupWithPause(objectIndex::endOfMonthPopup, {kind}, true);
    }
    // The day is settled: until its receipt is confirmed, a restart shows it again.
    save.pendingReceipt = kind;
    // Saving comes last, so the settlement and its pending receipt reach the file together.
    SaveManager::SaveData();
}

}  // namespace fry
