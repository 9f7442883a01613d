#pragma once

#include <cstddef>
#include <cstdint>

#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "state/QuestIndexEnum.h"

namespace fry {

// Checked access to the record's arrays from the shop's hot paths and the panels: a record whose stored
// lengths are too short (a damaged save) reads missing buff days as 0 and drops counts for
// missing quest counters instead of stopping the game.
class RecordSlots {
  public:
    // Entries of buffLeftDays, in the order of the buffs' list (FRYSHOP_BUFF_ROWS):
    // kFryingBuff, kEmployeeFryingBuff, kLikeBuff, kPriceBuff.
#define FRYSHOP_BUFF_SLOT(name, icon, botRank) k##name##Buff,
    enum Buff : int { FRYSHOP_BUFF_ROWS(FRYSHOP_BUFF_SLOT) };
#undef FRYSHOP_BUFF_SLOT

    // Both asked many times a frame (the basket, every sale), hence inline.
    static std::int32_t BuffDays(const MainSave& save, int buff) {
        if (buff < 0 || static_cast<std::size_t>(buff) >= save.buffLeftDays.size()) {
            return 0;
        }
        return save.buffLeftDays[static_cast<std::size_t>(buff)];
    }
    static void AddQuestProgress(MainSave& save, QuestIndexEnum counter, double amount) {
        const auto slot = static_cast<std::size_t>(counter);
        if (slot < save.questProgress.size()) {
            save.questProgress[slot] += amount;
        }
    }
    static void SetQuestProgress(MainSave& save, QuestIndexEnum counter, double value);
};

}  // namespace fry
