#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;

// The two message popups in their slots, one frame with a title and a content: the notice
// (alertPopup) with one button, the confirmation (selectAlertPopup) with yes and no.
class MessagePopupLayout {
  public:
#define FRYSHOP_MESSAGE_POPUP_CONTENT(X) X(Content)
    FRYSHOP_ELEMENT_IDS(Message, FRYSHOP_MESSAGE_POPUP_CONTENT)
    // The notice's button.
#define FRYSHOP_ONE_WAY_POPUP_ELEMENTS(X) X(OkButton)
    FRYSHOP_ELEMENT_IDS(OneWay, FRYSHOP_ONE_WAY_POPUP_ELEMENTS)
    // The confirmation's buttons.
#define FRYSHOP_TWO_WAY_POPUP_ELEMENTS(X) \
    X(YesButton)                          \
    X(NoButton)
    FRYSHOP_ELEMENT_IDS(TwoWay, FRYSHOP_TWO_WAY_POPUP_ELEMENTS)

    static void BuildOneWay(Runtime& rt, GameObject* slot);
    static void BuildTwoWay(Runtime& rt, GameObject* slot);
};

}  // namespace fry
