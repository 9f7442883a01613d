#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "management/ShownPanel.h"

namespace fry {

class Button;

// The buff tab of the shop popup: days of a buff for crystals, each buff at the price and
// for the days of the balance tables (5 crystals for 7 days in the shipped ones). When the
// tab is shown its purchase buttons become usable, or not, by whether a purchase can be paid.
class BuffTab : public ShownPanel {
  public:
    Sprite buttonEnable;
    Sprite buttonDisable;
    // In the order of the buffs.
    std::vector<Button*> buttons;

    // Buys the days of buff `index` for its price.
    void PurchaseFryingSpeedBuff(int index);
    // The purchase itself, shared with the group's buttons; false when it could not be paid.
    static bool Purchase(int index);
    // Whether buff `index` can be bought now (the rules' BuffCommand): the crystals pay for
    // it, and the tables and the record have it.
    static bool CanPay(int index);

  protected:
    void OnShown() override;
};

}  // namespace fry
