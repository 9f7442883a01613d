/*
 * Draws a nonzero 64-bit seed from the system, since Next takes state 0 as unseeded.
 */
#include "state/ObscureMask.h"

#include <random>

namespace fry {

std::uint64_t ObscureMask::Seed() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return seed != 0 ? seed : 0x9E3779B97F4A7C15ull;
}

}  // namespace fry
