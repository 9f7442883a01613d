#pragma once

#include "engine/Component.h"

namespace fry {

class Graphic;

// Breathes to draw the eye (the title's "touch to start"), once every `period` seconds of
// real time: its object swells by up to `grow` of its size and back, and the target graphic's
// opacity sinks to `low` and rises to full with it.
class Pulse : public Component {
  public:
    Pulse() { UpdatesOnlyTheView(); }

    Graphic* target = nullptr;
    float low = 0.45f;
    float grow = 0.08f;
    float period = 1.4f;

    void Update() override;
};

}  // namespace fry
