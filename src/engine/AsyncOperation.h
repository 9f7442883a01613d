#pragma once

#include <cstdint>

namespace fry {

// Progress of a background scene load; isDone turns true on the frame the scene is in.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    std::uint64_t requestFrame = 0;
};

}  // namespace fry
