#pragma once

#include "scenes/PopupLayer.h"

namespace fry {

class GameObject;
class Runtime;

// The frame of the management and the shop popups, whose tabs other layouts fill: the popup
// component, the hook forwarder, the title and close button, and the content area inside.
class ContainerPopupLayout {
  public:
    enum class Kind { Management, Shop };
    // `inner` (if any) fills the content area.
    static void Build(Runtime& rt, GameObject* slot, Kind kind, const PopupLayer::SlotBuilder& inner);
};

}  // namespace fry
