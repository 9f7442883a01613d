/*
 * Shows a notice and handles its one button. PopupStart runs the base hook, then fills the texts
 * from the arguments; confirming runs the stored action, plays the click and closes the alert
 * slot.
 */
#include "ui/OneWayPopupScript.h"

#include "audio/EffectSoundManager.h"
#include "ui/MessagePopupText.h"
#include "ui/PopupManager.h"

namespace fry {

void OneWayPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    MessagePopupText::Show(nameText, contentText, myArgs);
}

void OneWayPopupScript::PopupDestoryed() {
    PopupObjectParent::PopupDestoryed();
}

void OneWayPopupScript::OnConfirmClicked() {
    // A copy: the action may open this popup again, which replaces confirmEvent.
    const Action confirm = confirmEvent;
    confirm.Invoke();
    EffectSoundManager::PlayClick();
    HidePopup();
}

void OneWayPopupScript::HidePopup() {
    if (PopupManager* manager = PopupManager::instance) {
        // The confirm action may have opened another popup and moved targetIndex, so the slot is
        // named again before hiding.
        manager->targetIndex = static_cast<int>(objectIndex::alertPopup);
        manager->HidePopup(true);
    }
}

}  // namespace fry
