#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class SpriteRenderer;

// The counter's tray shows the fried chicken in stock: one drumstick for each piece, up to a
// full tray, none when nothing is fried (a customer then finds nothing to buy).
class CounterStock : public Component {
  public:
    CounterStock() { UpdatesOnlyTheView(); }

    // Left to right; as many as the tray holds.
    std::vector<SpriteRenderer*> pieces;

    void Update() override;

  private:
    int shown_ = -1;
};

}  // namespace fry
