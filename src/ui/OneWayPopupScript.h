#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

class Text;

// The notice popup (slot alertPopup): a title, a content and one button.
class OneWayPopupScript : public PopupObjectParent {
  public:
    Text* nameText = nullptr;
    Text* contentText = nullptr;

    void PopupStart() override;
    void PopupDestoryed() override;
    // Runs the confirm action, plays the click and closes the popup.
    void OnConfirmClicked();
    void HidePopup();
};

}  // namespace fry
