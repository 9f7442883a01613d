/*
 * Colours the ground graphics and fades in the glows as the day turns to night, working in steps
 * so that graphics are touched only when the step changes.
 */
#include "scenes/NightTint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "sim/DayNightManager.h"

namespace fry {
namespace {

// The ground under each sky layer: early evening, sunset, dusk, night.
constexpr std::array<Color, 4> kTints{Color(1.0f, 1.0f, 1.0f), Color(1.0f, 0.86f, 0.76f),
                                      Color(0.72f, 0.62f, 0.80f), Color(0.46f, 0.50f, 0.74f)};

}  // namespace

Color NightTint::TintAt(float dayNight) {
    // A value that is not finite counts as 0; others are clamped.
    const float d = std::clamp(std::isfinite(dayNight) ? dayNight : 0.0f, 0.0f, 1.0f);
    const float at = d * static_cast<float>(kTints.size() - 1);
    // For 0.5, at is 1.5: halfway between tints 1 and 2. At 1.0 the cap keeps from at 2, so from +
    // 1 stays in range.
    const auto from = std::min(static_cast<std::size_t>(at), kTints.size() - 2);
    return Color::Lerp(kTints[from], kTints[from + 1], at - static_cast<float>(from));
}

float NightTint::GlowAt(float dayNight) {
    const float d = std::isfinite(dayNight) ? dayNight : 0.0f;
    // From the sunset's middle to the dusk's.
    return std::clamp((d - 1.0f / 6.0f) / 0.5f, 0.0f, 1.0f);
}

void NightTint::Update() {
    const float d = DayNightManager::instance != nullptr ? DayNightManager::instance->dayNight : 0.0f;
    const int step = static_cast<int>(std::lround(std::clamp(d, 0.0f, 1.0f) * static_cast<float>(kSteps)));
    // Graphics added to the lists later wait for the next step.
    if (step == shownStep_) {
        return;
    }
    shownStep_ = step;
    const float stepped = static_cast<float>(step) / static_cast<float>(kSteps);
    const Color tint = TintAt(stepped);
    for (Graphic* g : tinted) {
        if (g != nullptr) {
            // Tinted graphics keep their alpha, glows their colour.
            g->color = tint.WithAlpha(g->color.a);
        }
    }
    const float glow = GlowAt(stepped);
    for (Graphic* g : glows) {
        if (g != nullptr) {
            g->color = g->color.WithAlpha(glow);
            g->SetEnabled(glow > 0.0f);
        }
    }
}

}  // namespace fry
