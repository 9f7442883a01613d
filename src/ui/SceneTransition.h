#pragma once

#include <cstdint>

namespace fry {

// The animations that cover a scene change.
enum class SceneTransition : std::int32_t {
    wipeLeft = 0,
    wipeRight = 1,
    wipeUp = 2,
    wipeDown = 3,
    dateUp = 4,
    dateDown = 5,
    fadeOutIn = 6,
};

}  // namespace fry
