/*
 * Refreshes the listed buttons in order, on request and when the group is enabled; null entries
 * are skipped.
 */
#include "ui/ManagingButtonsScript.h"

#include "ui/ManagedButtonsScript.h"

namespace fry {

void ManagingButtonsScript::UpdateStatusAll() {
    for (ManagedButtonsScript* button : buttons) {
        if (button != nullptr) {
            button->UpdateStatus();
        }
    }
}

void ManagingButtonsScript::OnEnable() {
    UpdateStatusAll();
}

}  // namespace fry
