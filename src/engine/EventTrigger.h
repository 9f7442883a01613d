#pragma once

#include "engine/ActionList.h"
#include "engine/PointerReceiver.h"

namespace fry {

// Runs action lists on pointer events of its object (a world sprite or a UI element).
class EventTrigger : public PointerReceiver {
  public:
    ActionList pointerDown;
    ActionList pointerUp;
    ActionList pointerClick;
    ActionList pointerEnter;
    ActionList pointerExit;

    void OnPointerDown(const PointerEventData&) override { pointerDown.Run(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Run(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Run(); }
    void OnPointerEnter(const PointerEventData&) override { pointerEnter.Run(); }
    void OnPointerExit(const PointerEventData&) override { pointerExit.Run(); }
};

}  // namespace fry
