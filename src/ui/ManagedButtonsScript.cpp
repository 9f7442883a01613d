/*
 * Shows a button's state by swapping its sprite, and hands a group refresh to the managing script,
 * which calls UpdateStatus on its buttons in turn.
 */
#include "ui/ManagedButtonsScript.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/ManagingButtonsScript.h"

namespace fry {

void ManagedButtonsScript::UpdateStatus() {
    Image* picture = nullptr;
    // The button's target graphic comes first; the object's own Image serves when there is no
    // Button or it has no target graphic.
    if (auto* button = GetComponent<Button>(); button != nullptr && button->targetGraphic != nullptr) {
        picture = button->targetGraphic;
    } else {
        picture = GetComponent<Image>();
    }
    if (picture != nullptr) {
        picture->sprite = isEnabled ? enableSprite : disableSprite;
    }
}

void ManagedButtonsScript::UpdateStatusAll() {
    if (managingScript != nullptr) {
        managingScript->UpdateStatusAll();
    }
}

}  // namespace fry
