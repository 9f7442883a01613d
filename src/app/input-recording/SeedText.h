#pragma once

#include <string>

namespace fry {

// A seed of the game's random source as the programs take it on their command line: whole
// decimal digits within 64 bits. Anything else is refused rather than read the way the
// option parser would ("-1" and numbers past the top would wrap silently into another run).
class SeedText {
  public:
    // What is wrong with `text` as a seed, for the player; empty when it is one.
    static std::string Problem(const std::string& text);
};

}  // namespace fry
