#pragma once

#include <cstdint>

namespace fry {

// Masks for the in-memory obscuring of the player record: a small generator of its own,
// seeded once from the system, so that masking never draws from the game's seeded
// random source and cannot change what the game rolls. Every write of a record member
// takes one, many times a frame, so the step is inline and the seeding out of line.
class ObscureMask {
  public:
    static std::uint64_t Next() {
        // splitmix64: fast, and every state gives a well-spread output. The state is 0
        // only before the first mask (the seed is never 0).
        if (state_ == 0) [[unlikely]] {
            state_ = Seed();
        }
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

  private:
    static std::uint64_t Seed();
    static inline constinit thread_local std::uint64_t state_ = 0;
};

}  // namespace fry
