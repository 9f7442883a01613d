#include "sim/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "sim/ChefEffects.h"
#include "sim/DayNightManager.h"
#include "sim/ProgressBarScript.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {
constexpr int kDayStart = 1800;
constexpr float kDayMinutes = 360.0f;

float EveningProgress(int hour, int minute) {
    return static_cast<float>((hour - 18) * 60 + minute) / kDayMinutes;
}
}  // namespace

void TimeManager::Start() {
    Runtime::RegisterStaticReset(&TimeManager::ResetStatics);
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
    return static_cast<double>(min30Second) / 30.0;
}

Routine TimeManager::TimeFlow() {
    {
        const MainSave& save = SaveManager::PlayerData();
        SetDateTimeText(save.inGameDate, save.inGameTime);
    }
    co_await WaitSeconds(TickSeconds());
    while (true) {
        MainSave& save = SaveManager::PlayerData();
        const TimeArray t = AddTime(save.inGameTime, 1);
        if (DayNightManager::instance != nullptr) {
            DayNightManager::instance->dayNight = EveningProgress(t[0], t[1]);
        }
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
    const BalanceTables& tables = BalanceTables::Current();
    double sum = 0.0;
    for (std::size_t i = 0; i < tables.taxBands.size() && income > 0.0; ++i) {
        const BalanceTables::TaxBand& band = tables.taxBands[i];
        sum += std::min(income, band.width) * band.rate;
        income -= band.width;
    }
    if (income > 0.0) {
        return sum + income * tables.taxRest;
    }
    return sum;
}

double TimeManager::GetSalaries(const MainSave& save) {
    const BalanceTables& tables = BalanceTables::Current();
    const float p = ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, save.chefLevel);
    const float fraction = p / 100.0f;
    // Counted in double: the cube of a large staff does not fit a 32-bit integer.
    const double count = static_cast<double>(save.employeeCount.Get());
    return std::pow(count, tables.salaryExponent) * tables.salaryPerEmployee *
           (1.0 + static_cast<double>(fraction));
}

void TimeManager::EndTheDay() {
    MainSave& save = SaveManager::PlayerData();
    const bool monthEnd = IsEndOfMonth(save.inGameDate);
    const std::string kind = monthEnd ? kMonthEnd : kDayEnd;
    if (monthEnd) {
        const double revenue = save.monthlyRevenue;
        const double cost = save.monthlyCost;
        const double salaries = GetSalaries(save);
        save.MinusGold(GetTax(revenue - cost - salaries));
        save.MinusGold(salaries);
    }
    save.inGameTime = kDayStart;
    save.InitNewDay();
    save.chickenMake = 0.0f;
    save.employeeChickenMake = 0.0f;
    if (save.sellingChickenMaxCount < save.sellingChickenCount) {
        save.sellingChickenMaxCount = save.sellingChickenCount.Get();
    }
    save.sellingChickenCount = 0;
    if (ProgressBarScript* bars = ProgressBarScript::instance) {
        if (save.employeeCount >= 1) {
            bars->SetEmployeeProgressBar(0.0);
        }
        bars->SetProgressBar(0.0);
    }
    if (save.gold < save.rawChickenPrice) {
        save.AddGold(static_cast<double>(save.rawChickenPrice) - save.gold);
    }
    if (PopupManager* popups = PopupManager::instance) {
        popups->PopupWithPause(objectIndex::endOfMonthPopup, {kind}, true);
    }
    for (auto& days : save.buffLeftDays) {
        if (days <= 0) {
            days = 0;
        } else {
            days -= 1;
        }
    }
    // The day is settled: until its receipt is confirmed, a restart shows it again.
    save.pendingReceipt = kind;
    SaveManager::SaveData();
}

}  // namespace fry
