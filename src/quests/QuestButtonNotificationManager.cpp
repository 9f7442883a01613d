/*
 * Switches the mark on or off at each fixed step after the skipped first one, from the saved quest
 * index and QuestManager's verdict.
 */
#include "quests/QuestButtonNotificationManager.h"

#include "engine/GameObject.h"
#include "quests/QuestManager.h"
#include "state/SaveManager.h"

namespace fry {

void QuestButtonNotificationManager::FixedUpdate() {
    if (oneFrameStop) {
        oneFrameStop = false;
        return;
    }
    if (notificationObject == nullptr) {
        return;
    }
    const MainSave& record = SaveManager::PlayerData();
    const int q = record.questIndex;
    // An index past the last quest means the chain is finished: with a last index of 9, index 10
    // hides the mark.
    if (record.questMaxIndex < q) {
        notificationObject->SetActive(false);
        return;
    }
    const QuestManager* quests = QuestManager::instance;
    notificationObject->SetActive(quests != nullptr && quests->IsQuestCleared(q));
}

}  // namespace fry
