/*
 * One 64-bit seed is stretched by SplitMix into four state words, and NextU64 steps that state for
 * every draw. Both ranges and Value take their bits from NextU64, so the order of calls decides
 * what each caller gets.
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
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // An all-zero state would give zeros forever. SplitMix turns different inputs into different
    // outputs, so at most one word can be 0, even for seed 0.
    for (auto& word : s_) {
        word = SplitMix(x);
    }
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // For a span of 10 the limit is 18446744073709551610: the six highest draws are thrown back,
    // and each remainder 0 to 9 keeps equally many draws.
    std::uint64_t v;
    do {
        v = NextU64();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(v % span));
}

float Random::Value() {
    // 24 random bits spread over [0, 1], both ends reachable.
    const auto bits = static_cast<std::uint32_t>(NextU64() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // Rounding in the sum below could miss the upper bound slightly.
    if (t >= 1.0f) {
        return maxInclusive;
    }
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Game() {
    return Runtime::Current().random();
}

}  // namespace fry
