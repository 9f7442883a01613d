#pragma once

#include "engine/Component.h"

namespace fry {

// Asks for the 60 frames per second on which the frying station counts.
class ApplicationFrameRate : public Component {
  public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
};

}  // namespace fry
