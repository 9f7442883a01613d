#pragma once

#include <cstdint>

#include "state/QuestIndexEnum.h"

namespace fry {

class MainSave;

// Checked access to the record's arrays from the shop's hot paths and the panels: a record whose stored
// lengths are too short (a damaged save) reads missing buff days as 0 and drops counts for
// missing quest counters instead of stopping the game.
class RecordSlots {
  public:
    // Entries of buffLeftDays: 0 frying, 1 employee frying, 2 like points, 3 sale price.
    static constexpr int kFryingBuff = 0;
    static constexpr int kEmployeeBuff = 1;
    static constexpr int kLikeBuff = 2;
    static constexpr int kPriceBuff = 3;

    static std::int32_t BuffDays(const MainSave& save, int buff);
    static void AddQuestProgress(MainSave& save, QuestIndexEnum counter, double amount);
    static void SetQuestProgress(MainSave& save, QuestIndexEnum counter, double value);
};

}  // namespace fry
