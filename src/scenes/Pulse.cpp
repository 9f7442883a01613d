/*
 * Drives an object's scale and, if a target is set, a graphic's opacity from one cosine of real
 * time, so that the two stay in step.
 */
#include "scenes/Pulse.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Time.h"

namespace fry {

void Pulse::Update() {
    // A period of zero would divide by zero below.
    if (period <= 0.0f) {
        return;
    }
    const double phase = Time::realtimeSinceStartup() * 2.0 * std::numbers::pi / period;
    // 1 at the top of a breath, 0 at its bottom.
    const float wave = 0.5f + 0.5f * static_cast<float>(std::cos(phase));
    const float scale = 1.0f + grow * wave;
    gameObject()->localScale = Vec3(scale, scale, 1.0f);
    if (target != nullptr) {
        target->color.a = low + (1.0f - low) * wave;
    }
}

}  // namespace fry
