#include "ui/StartPointScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/StartScript.h"

namespace fry {

void StartPointScript::Start() {
    StartRoutine(StartTransitionPause());
}

Routine StartPointScript::StartTransitionPause() {
    co_await WaitRealtime(kStartDelaySeconds);
    GameStart();
}

void StartPointScript::GameStart() {
    PopupManager* popups = PopupManager::instance;
    if (popups == nullptr) {
        return;
    }
    const MainSave& record = SaveManager::PlayerData();
    const std::string pending = record.pendingReceipt;
    if (!pending.empty()) {
        // The day was settled and its receipt left open: show it again rather than replay
        // the day and settle it twice.
        popups->PopupWithPause(objectIndex::endOfMonthPopup, {pending}, true, Action(), Action());
    } else if (std::string(record.shopName).empty()) {
        popups->Popup(objectIndex::namePopup, {}, true, Action(), Action());
    } else if (!record.isChickenBuy) {
        popups->PopupWithPause(objectIndex::newChickenPopup, {}, true, Action(), Action());
    } else {
        popups->ResumeEvent.Run();
    }
    // A save that could not be read was kept aside at load; tell the player once, above
    // whatever the start opened.
    if (!SaveManager::unreadableSaveNotice.empty()) {
        const std::string kept = SaveManager::unreadableSaveNotice;
        SaveManager::unreadableSaveNotice.clear();
        if (SaveManager::backupOffered) {
            // Declining keeps the new game; the backup stays beside it for this run.
            popups->Popup(objectIndex::selectAlertPopup, {"saveBackupTitle", "saveBackupContent", kept}, true,
                          MakeAction(&StartPointScript::LoadBackup), Action());
        } else {
            // A file that could not even be moved aside stays where it was, and saving is off.
            const char* content =
                SaveManager::savingBlocked() ? "saveUnreadableSavingOffContent" : "saveUnreadableContent";
            popups->Popup(objectIndex::alertPopup, {"saveUnreadableTitle", content, kept}, true, Action(),
                          Action());
        }
    }
}

void StartPointScript::LoadBackup() {
    if (!SaveManager::RestoreBackup()) {
        if (PopupManager* popups = PopupManager::instance) {
            popups->Popup(objectIndex::alertPopup, {"saveUnreadableTitle", "saveBackupUnreadableContent"},
                          true, Action(), Action());
        }
        return;
    }
    // The shop starts again from the restored record: its name, its day, its purchase.
    gameObject()->runtime().LoadScene(StartScript::kShopScene);
}

}  // namespace fry
