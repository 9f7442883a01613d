/*
 * Lets either the popup's opening hook or the panel's activation call OnShown, with OnEnable
 * holding back while the popup's slot is closed.
 */
#include "management/ShownPanel.h"

#include "engine/GameObject.h"
#include "ui/PopupManager.h"

namespace fry {

void ShownPanel::PopupStart() {
    PopupObjectParent::PopupStart();
    // Panels of tabs not chosen are skipped and refresh through OnEnable later.
    if (gameObject()->activeInHierarchy()) {
        OnShown();
    }
}

void ShownPanel::OnEnable() {
    if (!InClosedPopup()) {
        OnShown();
    }
}

bool ShownPanel::InClosedPopup() const {
    const PopupManager* popups = PopupManager::instance;
    if (popups == nullptr) {
        return false;
    }
    // The nearest ancestor held in a slot decides; a slot without an open flag counts as closed.
    for (const GameObject* o = gameObject(); o != nullptr; o = o->parent()) {
        for (std::size_t slot = 0; slot < popups->popupObjects.size(); ++slot) {
            if (popups->popupObjects[slot].get() == o) {
                return slot >= popups->isPopupObjectsAreOpened.size() ||
                       !popups->isPopupObjectsAreOpened[slot];
            }
        }
    }
    return false;
}

}  // namespace fry
