#include "state/RecordSlots.h"

#include "state/MainSave.h"

namespace fry {

void RecordSlots::SetQuestProgress(MainSave& save, QuestIndexEnum counter, double value) {
    const auto slot = static_cast<std::size_t>(counter);
    if (slot < save.questProgress.size()) {
        save.questProgress[slot] = value;
    }
}

}  // namespace fry
