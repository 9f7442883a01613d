#pragma once

#include <cstdint>
#include <string>

namespace fry {

// What made a simulated run: the build, the balance tables (the name of their set and the
// hash of their content), the strategy and the seed. Every row of a run's table carries it,
// so that runs of a sweep can be told apart and checked when they are merged.
struct RunLabel {
    std::string build;
    std::string content;
    std::string tables;
    std::string strategy;
    std::uint64_t seed = 0;
};

}  // namespace fry
