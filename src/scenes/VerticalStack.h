#pragma once

#include "engine/Component.h"

namespace fry {

// Lays out the shown children of its object one under the other, `spacing` apart, the block
// centred on the object: a row that is hidden leaves no gap. Places them again whenever
// which of them are shown changes.
class VerticalStack : public Component {
  public:
    VerticalStack() { UpdatesOnlyTheView(); }

    float spacing = 60.0f;

    void Update() override;

  private:
    // Which children were shown at the last placing, one bit each (the first 64).
    unsigned long long placedFor_ = ~0ull;
};

}  // namespace fry
