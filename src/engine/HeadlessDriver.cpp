/*
 * Advances the runtime in whole frames of one fixed length.
 */
#include "engine/HeadlessDriver.h"

#include <cmath>

#include "engine/Runtime.h"

namespace fry {

void HeadlessDriver::Step() {
    runtime_.Tick(kFrameSeconds);
}

void HeadlessDriver::StepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        Step();
    }
}

void HeadlessDriver::StepSeconds(double seconds) {
    // The slack keeps rounding noise just above a whole count from adding another frame.
    StepFrames(static_cast<std::uint64_t>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

}  // namespace fry
