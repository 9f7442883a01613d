/*
 * Compares each index with the array's current size before use, so a short array reads as 0 and is
 * left unchanged by writes.
 */
#include "state/RecordSlots.h"

#include "state/MainSave.h"

namespace fry {

std::int32_t RecordSlots::BuffDays(const MainSave& save, int buff) {
    if (buff < 0 || static_cast<std::size_t>(buff) >= save.buffLeftDays.size()) {
        return 0;
    }
    return save.buffLeftDays[static_cast<std::size_t>(buff)];
}

void RecordSlots::AddQuestProgress(MainSave& save, QuestIndexEnum counter, double amount) {
    // A negative counter would become a huge unsigned value here, so the one upper-bound test
    // rejects it too.
    const auto slot = static_cast<std::size_t>(counter);
    if (slot < save.questProgress.size()) {
        save.questProgress[slot] += amount;
    }
}

void RecordSlots::SetQuestProgress(MainSave& save, QuestIndexEnum counter, double value) {
    const auto slot = static_cast<std::size_t>(counter);
    if (slot < save.questProgress.size()) {
        save.questProgress[slot] = value;
    }
}

}  // namespace fry
