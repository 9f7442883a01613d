#pragma once

#include "engine/Template.h"

namespace fry {

// The pooled "ChickenPrefab": a fried piece that flies up from the basket.
class ChickenPieceTemplate {
  public:
    static constexpr float kSize = 60.0f;

    static Template Make();
};

}  // namespace fry
