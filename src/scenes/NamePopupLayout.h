#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;

// The name popup in its slot, shown on the first run: the hint, the shop's name and its confirm button.
class NamePopupLayout {
  public:
#define FRYSHOP_NAME_POPUP_ELEMENTS(X) \
    X(NameHint)                        \
    X(NameInput)                       \
    X(NameConfirmButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_NAME_POPUP_ELEMENTS)

    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
