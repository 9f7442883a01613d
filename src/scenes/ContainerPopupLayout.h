#pragma once

#include "scenes/ElementIds.h"
#include "scenes/PopupLayer.h"

namespace fry {

class GameObject;
class Runtime;

// The frame of the management and the shop popups, whose tabs other layouts fill: the popup
// component, the hook forwarder, the title and close button, and the content area inside.
class ContainerPopupLayout {
  public:
    // The area the tabs fill, under the title.
#define FRYSHOP_CONTAINER_POPUP_ELEMENTS(X) X(Content)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_CONTAINER_POPUP_ELEMENTS)

    enum class Kind { Management, Shop };
    // `inner` (if any) fills the content area.
    static void Build(Runtime& rt, GameObject* slot, Kind kind, const PopupLayer::SlotBuilder& inner);
};

}  // namespace fry
