/*
 * Carries out the answer to a yes or no popup. Either button invokes its stored action first, then
 * plays the click and asks PopupManager to close the slot selectAlertPopup; without a manager the
 * action still runs.
 */
#include "ui/TwoWayPopupScript.h"

#include "audio/EffectSoundManager.h"
#include "ui/MessagePopupText.h"
#include "ui/PopupManager.h"

namespace fry {

void TwoWayPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    MessagePopupText::Show(nameText, contentText, myArgs);
}

void TwoWayPopupScript::PopupDestoryed() {
    PopupObjectParent::PopupDestoryed();
}

void TwoWayPopupScript::OnConfirmClicked() {
    // A copy: the action may open this popup again, which replaces confirmEvent.
    const Action confirm = confirmEvent;
    confirm.Invoke();
    EffectSoundManager::PlayClick();
    HidePopup();
}

void TwoWayPopupScript::OnDeclineClicked() {
    // Copied for the same reason as confirmEvent: the action may replace declineEvent while it
    // runs.
    const Action decline = declineEvent;
    decline.Invoke();
    EffectSoundManager::PlayClick();
    HidePopup();
}

void TwoWayPopupScript::HidePopup() {
    if (PopupManager* manager = PopupManager::instance) {
        manager->targetIndex = static_cast<int>(objectIndex::selectAlertPopup);
        manager->HidePopup(true);
    }
}

}  // namespace fry
