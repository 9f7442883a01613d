#pragma once

#include <cstdint>

namespace fry {

// The game's one source of randomness: a seedable xoshiro256** generator, with the
// range rules the game relies on. Integer ranges include the lower bound and exclude
// the upper one; float ranges include both bounds. The same seed gives the same
// sequence on every platform and compiler.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5EEDF00Du);

    void Seed(std::uint64_t seed);
    // Drawn many times a frame (every figure's look, every sale): the steps are inline.
    std::uint64_t NextU64() {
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

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        const float t = Value();
        if (t >= 1.0f) {
            return maxInclusive;
        }
        return minInclusive + (maxInclusive - minInclusive) * t;
    }
    // [0, 1].
    float Value() {
        // 24 random bits spread over [0, 1], both ends reachable.
        const auto bits = static_cast<std::uint32_t>(NextU64() >> 40);
        return static_cast<float>(static_cast<double>(bits) / 16777215.0);
    }

    // The source the game draws from: the current runtime's generator.
    static Random& Game();

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t s_[4];
};

}  // namespace fry
