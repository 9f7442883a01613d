#include "ui/StartPointScript.h"

#include <string>
#include <vector>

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
    // A backup to offer, or a save that could not be read and was kept aside at load: ask or
    // tell the player once a run, above whatever the start opened.
    const std::string kept = SaveManager::unreadableSaveNotice;
    SaveManager::unreadableSaveNotice.clear();
    if (SaveManager::backupOffer != SaveManager::BackupOffer::None && !SaveManager::backupOfferAsked) {
        SaveManager::backupOfferAsked = true;
        std::vector<std::string> args{"saveBackupTitle"};
        switch (SaveManager::backupOffer) {
            case SaveManager::BackupOffer::AfterDamage:
                args.insert(args.end(), {"saveBackupContent", kept});
                break;
            case SaveManager::BackupOffer::NoSave:
                args.emplace_back("saveMissingBackupContent");
                break;
            case SaveManager::BackupOffer::Earlier:
            case SaveManager::BackupOffer::None:
                args.emplace_back("saveBackupStillOfferedContent");
                break;
        }
        // Closed without an answer, the offer stands: it comes back at the next start.
        popups->Popup(objectIndex::selectAlertPopup, args, true, MakeAction(&StartPointScript::LoadBackup),
                      MakeAction(&StartPointScript::DeclineBackup));
    } else if (!kept.empty()) {
        // A file that could not even be moved aside stays where it was, and saving is off.
        const char* content = SaveManager::savingBlocked()         ? "saveUnreadableSavingOffContent"
                              : SaveManager::unreadableSaveIsNewer ? "saveNewerContent"
                                                                   : "saveUnreadableContent";
        popups->Popup(objectIndex::alertPopup, {"saveUnreadableTitle", content, kept}, true, Action(),
                      Action());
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

void StartPointScript::DeclineBackup() {
    SaveManager::DeclineBackup();
}

}  // namespace fry
