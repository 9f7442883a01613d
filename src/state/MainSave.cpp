/*
 * Changes and checks the player record. The gold operations round once and use that same amount
 * for the balance and the accounts; the stock and currency operations also report their change
 * through deltaEffectSink. Init is run on a loaded record and repairs its arrays before anything
 * indexes them. Fields() gives the comparison one table to walk, so a new field is compared
 * without further code.
 */
#include "state/MainSave.h"

#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

// Whole number, ties to even (the default rounding mode).
double RoundHalfEven(double value) {
    // For example, 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// Through single precision and back, as the currencies are counted; saturates where the
// rounded value no longer fits.
std::int32_t ThroughFloat(int value) {
    const float f = static_cast<float>(value);
    // A float holds 24 significant bits, so 16777217 becomes 16777216, and 2147483647 rounds up to
    // 2147483648, which no longer fits. The lowest int is exact as a float and needs no such
    // check.
    if (f >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(f);
}

// A currency never wraps around: an addition beyond the range stops at its end.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

MainSave::MainSave() {
    Runtime::RegisterStaticReset(&MainSave::ResetStatics);
}

const std::vector<RecordField<MainSave>>& MainSave::Fields() {
// The member's name becomes the text of its row, so renaming a member also changes that text.
#define FRYSHOP_MAIN_SAVE_ROW(type, name, init) {#name, &MainSave::name},
    static const std::vector<RecordField<MainSave>> fields = {
        FRYSHOP_MAIN_SAVE_FIELDS(FRYSHOP_MAIN_SAVE_ROW)};
#undef FRYSHOP_MAIN_SAVE_ROW
    return fields;
}

void MainSave::ShowDelta(int kind, double quantity) {
    if (deltaEffectSink) {
        deltaEffectSink(kind, quantity);
    }
}

void MainSave::AddGold(double value) {
    const double r = RoundHalfEven(value);
    gold += r;
    dailyRevenue += r;
    monthlyRevenue += r;
}

void MainSave::MinusGold(double value) {
    const double r = RoundHalfEven(value);
    gold -= r;
    dailyCost += r;
    monthlyCost += r;
}

void MainSave::AddGoldWithoutAccounting(double value) {
    gold += RoundHalfEven(value);
}

void MainSave::MinusGoldWithoutAccounting(double value) {
    gold -= RoundHalfEven(value);
}

void MainSave::AddFriedChicken(double value) {
    const double r = RoundHalfEven(value);
    friedChicken += r;
    ShowDelta(kDeltaFried, r);
}

void MainSave::AddRawChicken(double value) {
    const double r = RoundHalfEven(value);
    rawChicken += r;
    ShowDelta(kDeltaRaw, r);
}

void MainSave::AddCrystal(int value) {
    const std::int32_t q = ThroughFloat(value);
    crystal = SaturatingAdd(crystal, q);
    ShowDelta(kDeltaCrystal, q);
}

void MainSave::AddLikePoint(int value) {
    const std::int32_t q = ThroughFloat(value);
    likePoint = SaturatingAdd(likePoint, q);
    ShowDelta(kDeltaLike, q);
    // With 30 points, adding -10 gives 20, which is raised to 25, while the effect has already
    // shown -10.
    if (likePoint <= 24) {
        likePoint = 25;
    }
}

void MainSave::InitNewDay() {
    rawChicken = 0.0;
    friedChicken = 0.0;
}

void MainSave::Init() {
    if (SaveManager::onlineInitOnce && SaveManager::singletone != nullptr &&
        Application::internetReachability() != NetworkReachability::NotReachable) {
        SaveManager::singletone->OnlineInit();
    }
    // The length comes from the record itself, so a stored questMaxIndex decides how far the array
    // is padded.
    questProgress = GetValidArray(questProgress, questMaxIndex, 0.0);
    buffLeftDays = GetValidArray(buffLeftDays, buffCount, std::int32_t{0});
    // Without a runtime the editor question is not asked, and the switch is cleared as it is
    // outside the editor.
    if (Runtime::CurrentOrNull() == nullptr || !Application::isEditor()) {
        isDebug = false;
    }
    if (isDebug) {
        gold += 1e22;
    }
    // Must follow the repair above. The array can still be empty when questMaxIndex is 0 or less,
    // and indexing it would then throw.
    if (!shopName.empty() && !questProgress.empty()) {
        questProgress[QuestIndexEnum::SetName] = 1.0;
    }
}

bool operator==(const MainSave& a, const MainSave& b) {
    for (const auto& field : MainSave::Fields()) {
        const bool same = std::visit(
            [&](auto member) {
                using V = std::remove_cvref_t<decltype(a.*member)>;
                // Compares plain values, since equal fields are stored under different masks. An
                // absent array differs from one that is present but empty.
                if constexpr (requires(const V& v) { v.ValuesOrNull(); }) {
                    return (a.*member).ValuesOrNull() == (b.*member).ValuesOrNull();
                } else if constexpr (requires(const V& v) { v.Get(); }) {
                    return (a.*member).Get() == (b.*member).Get();
                } else {
                    return a.*member == b.*member;
                }
            },
            field.accessor);
        if (!same) {
            return false;
        }
    }
    return true;
}

void MainSave::ResetStatics() {
    deltaEffectSink = nullptr;
}

}  // namespace fry
