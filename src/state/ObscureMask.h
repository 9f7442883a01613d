#pragma once

#include <cstdint>

namespace fry {

// Masks for the in-memory obscuring of the player record: a small generator of its own,
// seeded once from the system, so that masking never draws from the game's seeded
// random source and cannot change what the game rolls.
class ObscureMask {
  public:
    static std::uint64_t Next();
};

}  // namespace fry
