#pragma once

namespace fry {

class GameObject;
class Runtime;

// The two message popups in their slots, one frame with a title and a content: the notice
// (alertPopup) with one button, the confirmation (selectAlertPopup) with yes and no.
class MessagePopupLayout {
  public:
    static void BuildOneWay(Runtime& rt, GameObject* slot);
    static void BuildTwoWay(Runtime& rt, GameObject* slot);
};

}  // namespace fry
