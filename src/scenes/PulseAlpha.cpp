/*
 * Sets the target's opacity from a cosine of the real-time clock.
 */
#include "scenes/PulseAlpha.h"

#include <cmath>
#include <numbers>

#include "engine/Graphic.h"
#include "engine/Time.h"

namespace fry {

void PulseAlpha::Update() {
    if (target == nullptr || period <= 0.0f) {
        return;
    }
    const double phase = Time::realtimeSinceStartup() * 2.0 * std::numbers::pi / period;
    const float wave = 0.5f + 0.5f * static_cast<float>(std::cos(phase));
    // With low at 0.35, a wave of 0.5 gives 0.675.
    target->color.a = low + (1.0f - low) * wave;
}

}  // namespace fry
