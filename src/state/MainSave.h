#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/Obscured.h"
#include "state/ObscuredArray.h"
#include "state/RecordField.h"

namespace fry {

// Every field of the record, once: X(type, name, default value), in the stored order. The
// members below and the field table that every reader and writer walks (Fields()) are both
// made from this list, so a field cannot be declared without being stored. Every field except
// isDebug is held obscured in memory.
#define FRYSHOP_MAIN_SAVE_FIELDS(X)                                                       \
    X(Obscured<double>, gold, 100000.0)                                                   \
    X(Obscured<std::int32_t>, crystal, 0)                                                 \
    X(Obscured<double>, rawChicken, 0.0)                                                  \
    X(Obscured<double>, friedChicken, 0.0)                                                \
    X(Obscured<std::int32_t>, likePoint, 100)                                             \
    X(Obscured<std::int32_t>, inGameDate, 20200101)                                       \
    X(Obscured<std::int32_t>, inGameTime, 1800)                                           \
    X(Obscured<std::string>, shopName, "")                                                \
    X(Obscured<std::int32_t>, tutorialIndex, 0)                                           \
    X(Obscured<std::int32_t>, rawChickenPrice, 7000)                                      \
    X(Obscured<std::int32_t>, chickenPrice, 16000)                                        \
    X(Obscured<float>, gameTimeScale, 1.0f)                                               \
    X(Obscured<double>, fryingChickenCountForOil, 0.0)                                    \
    X(Obscured<double>, fryingChickenBestForOil, 100.0)                                   \
    X(Obscured<std::int16_t>, oilStatus, static_cast<std::int16_t>(4))                    \
    X(Obscured<float>, chickenMake, 0.0f)                                                 \
    X(Obscured<std::int32_t>, chickenLevel, 0)                                            \
    X(Obscured<std::int32_t>, chickenMaxLevel, 55)                                        \
    X(Obscured<std::int32_t>, chickenMakeLevel, 1)                                        \
    X(Obscured<std::int32_t>, employeeCount, 0)                                           \
    X(Obscured<std::int32_t>, employeeLevel, 1)                                           \
    X(Obscured<float>, employeeChickenMake, 0.0f)                                         \
    X(Obscured<float>, bgmVolume, 1.0f)                                                   \
    X(Obscured<float>, sfxVolume, 1.0f)                                                   \
    X(Obscured<float>, bgmMaxVolume, 1.0f)                                                \
    X(Obscured<float>, sfxMaxVolume, 1.0f)                                                \
    X(Obscured<std::int32_t>, sellingChickenMaxCount, 0)                                  \
    X(Obscured<std::int32_t>, sellingChickenCount, 0)                                     \
    X(Obscured<double>, dailyCost, 0.0)                                                   \
    X(Obscured<double>, monthlyCost, 0.0)                                                 \
    X(Obscured<double>, dailyRevenue, 0.0)                                                \
    X(Obscured<double>, monthlyRevenue, 0.0)                                              \
    X(Obscured<bool>, isCloudLoad, false)                                                 \
    X(Obscured<std::string>, onlineId, "")                                                \
    /* absent until Init */                                                               \
    X(ObscuredArray<double>, questProgress, {})                                           \
    X(Obscured<std::int32_t>, questIndex, 0)                                              \
    X(Obscured<std::int32_t>, questMaxIndex, 48)                                          \
    X(Obscured<std::int32_t>, building, 0)                                                \
    X(Obscured<std::int32_t>, buildingMax, 4)                                             \
    X(Obscured<std::int32_t>, chefLevel, 0)                                               \
    X(Obscured<std::int32_t>, chefMaxLevel, 70)                                           \
    /* absent until Init */                                                               \
    X(ObscuredArray<std::int32_t>, buffLeftDays, {})                                      \
    X(Obscured<std::int32_t>, buffCount, 4)                                               \
    X(Obscured<bool>, isChickenBuy, false)                                                \
    /* The settlement kind of a day whose receipt is open and not yet confirmed (empty */ \
    /* when none): a restart shows that receipt again instead of replaying the day. */    \
    X(Obscured<std::string>, pendingReceipt, "")                                          \
    X(bool, isDebug, false)

#define FRYSHOP_MAIN_SAVE_MEMBER(type, name, init) type name = init;

// The one record of a player's game: money, stock, clock, levels, settings, quest progress
// and the day's and month's accounts. Every field except isDebug is held obscured in
// memory; read and write them like plain values. Money goes through AddGold / MinusGold,
// which keep the accounts; stock and currencies shown in the top bar go through the
// operations that also start its floating delta effect.
class MainSave {
  public:
    // The top bar's floating delta effect (kind 0 fried chicken, 1 raw chicken, 2 crystal,
    // 3 like points, and the amount). The interface sets it; without it nothing is shown.
    static inline std::function<void(int kind, double quantity)> deltaEffectSink;
    static constexpr int kDeltaFried = 0;
    static constexpr int kDeltaRaw = 1;
    static constexpr int kDeltaCrystal = 2;
    static constexpr int kDeltaLike = 3;
    // A repaired array is never made longer than this, whatever a stored length says.
    static constexpr int kMaxArrayLength = 1 << 16;

    MainSave();

    // The fields, in the stored order.
    FRYSHOP_MAIN_SAVE_FIELDS(FRYSHOP_MAIN_SAVE_MEMBER)

    // Every field, in declared order.
    static const std::vector<RecordField<MainSave>>& Fields();

    double GetGold() const { return gold; }
    int GetLikePoint() const { return likePoint; }

    // The gold operations round their argument to a whole number, ties to even.
    void AddGold(double value);
    void MinusGold(double value);
    void AddGoldWithoutAccounting(double value);
    void MinusGoldWithoutAccounting(double value);
    void AddFriedChicken(double value);
    void AddRawChicken(double value);
    // The crystal and like operations pass their argument through single precision.
    void AddCrystal(int value);
    // Never leaves fewer than 25 like points; the effect shows the change asked for.
    void AddLikePoint(int value);
    // Discards the day's stock, without effects.
    void InitNewDay();
    // The check after every load: repairs the arrays, clears the debug switch outside the
    // editor, marks a named shop's SetName quest, and starts the online hook once.
    void Init();

    // A copy of `loaded` at least `length` long, padded with `defaultValue`; an array that
    // is already long enough comes back unchanged, never cut.
    template <class T>
    static ObscuredArray<T> GetValidArray(const ObscuredArray<T>& loaded, int length, T defaultValue) {
        const int wanted = std::clamp(length, 0, kMaxArrayLength);
        if (loaded.present() && loaded.size() >= static_cast<std::size_t>(wanted)) {
            return loaded;
        }
        std::vector<T> values(static_cast<std::size_t>(wanted), defaultValue);
        std::size_t i = 0;
        for (const auto& item : loaded) {
            values[i++] = item.Get();
        }
        return ObscuredArray<T>(values);
    }

    // Same value in every field.
    friend bool operator==(const MainSave& a, const MainSave& b);

    static void ResetStatics();

  private:
    static void ShowDelta(int kind, double quantity);
};

#undef FRYSHOP_MAIN_SAVE_MEMBER

}  // namespace fry
