#pragma once

#include "ui/MessagePopupScript.h"

namespace fry {

// The notice popup (slot alertPopup): a title, a content and one button.
class OneWayPopupScript : public MessagePopupScript {
  public:
    OneWayPopupScript() : MessagePopupScript(objectIndex::alertPopup) {}
};

}  // namespace fry
