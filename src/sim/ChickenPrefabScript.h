#pragma once

#include "engine/Component.h"

namespace fry {

// A fried-chicken piece: each time the pool hands it out it flies up out of view for one
// second, from wherever it was placed, and then goes back to the pool.
class ChickenPrefabScript : public Component {
  public:
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightHeight = 1000.0f;

    void OnEnable() override;
    void OnDisable() override;
    void TweenEnd();
};

}  // namespace fry
