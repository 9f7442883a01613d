/*
 * Takes the shop's name from the input field through a check, a question and the save.
 * OnSetNameButtonClicked opens a notice for a name that breaks a rule, or else a confirmation
 * whose yes runs SetNameConfirm. That one checks again, writes the name and the quest progress
 * into the player's record, saves, opens the tutorial and closes this popup.
 */
#include "ui/NamePopupScript.h"

#include "audio/EffectSoundManager.h"
#include "core/RegexManager.h"
#include "engine/InputField.h"
#include "engine/Utf8.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {

std::string NamePopupScript::Problem(const std::string& name) {
    // Counted in UTF-16 units, not bytes: twelve Hangul syllables take 36 bytes in UTF-8 and still
    // fit.
    const std::size_t length = Utf8::Utf16Length(name);
    if (length == 0 || length > kMaxNameLength) {
        return "nameNotValidByLength";
    }
    if (!RegexManager::IsKoreanOrEnglishOrInt(name)) {
        return "nameNotValid";
    }
    return {};
}

void NamePopupScript::OnSetNameButtonClicked() {
    PopupManager* manager = PopupManager::instance;
    if (manager == nullptr || targetInput == nullptr) {
        return;
    }
    const std::string name = targetInput->text();
    const std::string problem = Problem(name);
    if (!problem.empty()) {
        manager->Popup(objectIndex::alertPopup, {"alert", problem}, true, Action(), Action());
        return;
    }
    manager->Popup(objectIndex::selectAlertPopup, {"isNameOk", "isNameOkContent", name}, true,
                   MakeAction(&NamePopupScript::SetNameConfirm), Action());
}

void NamePopupScript::SetNameConfirm() {
    PopupManager* manager = PopupManager::instance;
    if (manager == nullptr || targetInput == nullptr) {
        return;
    }
    const std::string name = targetInput->text();
    // The field is read again here; text typed while the question was open must pass the
    // same rules before it becomes the shop's name.
    if (const std::string problem = Problem(name); !problem.empty()) {
        manager->Popup(objectIndex::alertPopup, {"alert", problem}, true, Action(), Action());
        return;
    }
    MainSave& record = SaveManager::PlayerData();
    record.shopName = name;
    RecordSlots::SetQuestProgress(record, QuestIndexEnum::SetName, 1.0);
    // Saved after both changes, so the name and the finished quest step go into the same save.
    SaveManager::SaveData();
    // Opened before this popup is hidden: the tutorial is then already in the manager's pause
    // list, so the hide below does not resume the game.
    manager->PopupWithPause(objectIndex::tutorialPopup, {}, true, Action(), Action());
    EffectSoundManager::PlayClick();
    HidePopup();
}

void NamePopupScript::HidePopup() {
    if (PopupManager* manager = PopupManager::instance) {
        // Opening the tutorial moved targetIndex to its slot; without this line the tutorial would
        // be closed instead.
        manager->targetIndex = static_cast<int>(objectIndex::namePopup);
        manager->HidePopup(true);
    }
}

}  // namespace fry
