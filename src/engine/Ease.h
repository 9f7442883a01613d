/*
 * Gives a tween its eased progress, computed from the curve and the linear progress alone.
 * Progress at or beyond either end returns exactly 0 or 1, so a finished tween lands on its end
 * value without rounding error.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace fry {

// Easing curves of the tweens.
enum class Ease { Linear, OutQuad, OutQuart, InQuart, InOutSine, OutBounce };

// Maps linear progress t in [0, 1] through the curve. Inline: every running tween asks
// every frame.
inline float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::OutQuart: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f;
            constexpr float d1 = 2.75f;
            // Four parabolas that each reach 1 where they join make the bounces. At t = 0.5 the
            // second one applies: t becomes about -0.045 and the result about 0.766.
            if (t < 1.0f / d1) {
                return n1 * t * t;
            }
            if (t < 2.0f / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

}  // namespace fry
