#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

// The shop container (slot shopPopup); its tabs hold the buffs, the exchange and marketing.
class ShopPopup : public PopupObjectParent {
  public:
    void ShowPopup();
    void HidePopup();
};

}  // namespace fry
