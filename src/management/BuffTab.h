#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "management/ShownPanel.h"

namespace fry {

class Button;

// The buff tab of the shop popup: days of a buff for crystals. When the tab is shown its
// purchase buttons become usable, or not, by whether a purchase can be paid.
class BuffTab : public ShownPanel {
  public:
    static constexpr int kPrice = 5;
    static constexpr int kDays = 7;

    Sprite buttonEnable;
    Sprite buttonDisable;
    std::vector<Button*> buttons;

    // Buys kDays more days of buff `index` for kPrice crystals.
    void PurchaseFryingSpeedBuff(int index);
    // The purchase itself, shared with the group's buttons; false when it could not be paid.
    static bool Purchase(int index);

  protected:
    void OnShown() override;
};

}  // namespace fry
