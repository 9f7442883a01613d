#pragma once

#include <cstdint>

namespace fry {

// The kind of a customer's remark: how the purchase went.
enum class SpeedIndex : std::int32_t {
    bad = 0,        // bought, and the oil was poor
    normal = 1,     // bought, oil of middle grade
    good = 2,       // bought, good oil
    perfect = 3,    // bought, best oil
    noStock = 4,    // wanted to buy, but nothing fried was left
    likeEvent = 5,  // bought because of the chef
};

}  // namespace fry
