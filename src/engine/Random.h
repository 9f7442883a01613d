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
    std::uint64_t NextU64();

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    float Value();

    // The source the game draws from: the current runtime's generator.
    static Random& Game();

  private:
    std::uint64_t s_[4];
};

}  // namespace fry
