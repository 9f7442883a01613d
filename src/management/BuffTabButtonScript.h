#pragma once

#include "ui/ManagedButtonsScript.h"

namespace fry {

// One buff purchase button of a button group: usable while a purchase can be paid; after a
// purchase the whole group shows again which purchases are still possible.
class BuffTabButtonScript : public ManagedButtonsScript {
  public:
    // The buff the button buys: each buff has its own price.
    int buffIndex = 0;

    void PurchaseFryingSpeedBuff(int index);
    void UpdateStatus() override;
};

}  // namespace fry
