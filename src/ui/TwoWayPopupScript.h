#pragma once

#include "ui/MessagePopupScript.h"

namespace fry {

// The confirmation popup (slot selectAlertPopup): a title, a content, yes and no.
class TwoWayPopupScript : public MessagePopupScript {
  public:
    TwoWayPopupScript() : MessagePopupScript(objectIndex::selectAlertPopup) {}
    void OnDeclineClicked() { Answer(declineEvent); }
};

}  // namespace fry
