#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

class Text;

// The confirmation popup (slot selectAlertPopup): a title, a content, yes and no.
class TwoWayPopupScript : public PopupObjectParent {
  public:
    Text* nameText = nullptr;
    Text* contentText = nullptr;

    void PopupStart() override;
    void PopupDestoryed() override;
    // Each runs its action first (it may open further popups), plays the click and closes.
    void OnConfirmClicked();
    void OnDeclineClicked();
    void HidePopup();
};

}  // namespace fry
