/*
 * Turns a numeric state name into a walk style and a pace for the flip-book on the same object,
 * giving it new frames when the style differs from the last one played.
 */
#include "sim/CustomerAnimator.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/AdvancedAnimator.h"

namespace fry {

void CustomerAnimator::Play(std::string_view stateName) {
    int k = -1;
    const auto [end, ec] = std::from_chars(stateName.data(), stateName.data() + stateName.size(), k);
    if (ec != std::errc() || end != stateName.data() + stateName.size() || k < 0 || k >= StateCount()) {
        Log::Warning("CustomerAnimator: no state named '" + std::string(stateName) + "'");
        return;
    }
    state_.assign(stateName);
    const int style = k / kPaces;
    auto* flipBook = GetComponent<AdvancedAnimator>();
    if (flipBook == nullptr) {
        return;
    }
    // A change of pace alone keeps the current frame: going from "3" to "5" stays in style 1.
    if (style != playedStyle_) {
        flipBook->SetResources(styleFrames[static_cast<std::size_t>(style)]);
        flipBook->SetIndex(0);
        playedStyle_ = style;
    }
    flipBook->imageSpeed = paceFrameRates[static_cast<std::size_t>(k % kPaces)];
}

}  // namespace fry
