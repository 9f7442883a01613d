#include "engine/Button.h"

namespace fry {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled()) {
        onClick.Run();
    }
}

}  // namespace fry
