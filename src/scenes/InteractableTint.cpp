/*
 * Sets the colour of a button's picture from its interactable flag on every update, overwriting
 * any other colour given to it, and does nothing while either pointer is null.
 */
#include "scenes/InteractableTint.h"

#include "engine/Button.h"
#include "engine/Image.h"

namespace fry {

void InteractableTint::Update() {
    if (button != nullptr && button->targetGraphic != nullptr) {
        button->targetGraphic->color = button->interactable ? Color::White() : kUnusable;
    }
}

}  // namespace fry
