#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace fry {

class Button;

// Greys a button's picture while the button cannot be used, for the buttons whose state is
// shown by nothing else.
class InteractableTint : public Component {
  public:
    static constexpr Color kUnusable{0.55f, 0.55f, 0.55f, 1.0f};

    Button* button = nullptr;

    void Update() override;
};

}  // namespace fry
