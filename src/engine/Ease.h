#pragma once

namespace fry {

// Easing curves of the tweens.
enum class Ease { Linear, OutQuad, OutQuart, InQuart, InOutSine, OutBounce };

// Maps linear progress t in [0, 1] through the curve.
float Evaluate(Ease ease, float t);

}  // namespace fry
