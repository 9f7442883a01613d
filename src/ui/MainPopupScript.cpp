/*
 * Opens and closes the management popup through PopupManager; the click sounds on both, even when
 * there is no manager.
 */
#include "ui/MainPopupScript.h"

#include "audio/EffectSoundManager.h"
#include "ui/PopupManager.h"

namespace fry {

void MainPopupScript::MakePopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        manager->PopupWithPause(objectIndex::managementPopup, {}, true, Action(), Action());
    }
}

void MainPopupScript::Hidepopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        // HidePopup(bool) closes the slot that targetIndex names, and another popup may have been
        // opened since, so the slot is set first.
        manager->targetIndex = static_cast<int>(objectIndex::managementPopup);
        manager->HidePopup(true);
    }
}

}  // namespace fry
