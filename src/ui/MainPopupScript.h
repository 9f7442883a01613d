#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

// The management container (slot managementPopup); its tabs hold the upgrade panels.
class MainPopupScript : public PopupObjectParent {
  public:
    void MakePopup();
    void Hidepopup();
};

}  // namespace fry
