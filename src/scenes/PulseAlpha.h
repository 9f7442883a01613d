#pragma once

#include "engine/Component.h"

namespace fry {

class Graphic;

// Breathes a graphic's opacity between `low` and full, once every `period` seconds of real
// time, to draw the eye (the title's "touch to start").
class PulseAlpha : public Component {
  public:
    Graphic* target = nullptr;
    float low = 0.35f;
    float period = 1.6f;

    void Update() override;
};

}  // namespace fry
