/*
 * Opens the shop popup with a pause and closes it through the manager's targetIndex; without a
 * manager, only the click sound is played.
 */
#include "ui/ShopPopup.h"

#include "audio/EffectSoundManager.h"
#include "ui/PopupManager.h"

namespace fry {

void ShopPopup::ShowPopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        manager->PopupWithPause(objectIndex::shopPopup, {}, true, Action(), Action());
    }
}

void ShopPopup::HidePopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        manager->targetIndex = static_cast<int>(objectIndex::shopPopup);
        manager->HidePopup(true);
    }
}

}  // namespace fry
