/*
 * Fills the generator's state from a seed and draws whole numbers from a range without bias.
 */
#include "engine/Random.h"

#include "engine/Runtime.h"

namespace fry {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

// An all-zero state would yield zeros forever; SplitMix adds its constant before mixing, so even
// seed 0 gives a usable state.
void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_) {
        word = SplitMix(x);
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, as INT_MAX minus INT_MIN does not fit an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // With a span of 10, limit is the largest multiple of 10 in reach, and the six draws from
    // there up are repeated.
    std::uint64_t v;
    do {
        v = NextU64();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(v % span));
}

Random& Random::Game() {
    return Runtime::Current().random();
}

}  // namespace fry
