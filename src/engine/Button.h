#pragma once

#include "engine/ActionList.h"
#include "engine/PointerReceiver.h"

namespace fry {

class Image;

// A clickable UI element: a press and release over it runs onClick while interactable.
class Button : public PointerReceiver {
  public:
    bool interactable = true;
    // The picture that shows the button's state; panels swap its sprite.
    Image* targetGraphic = nullptr;
    ActionList onClick;

    void OnPointerClick(const PointerEventData&) override;
};

}  // namespace fry
