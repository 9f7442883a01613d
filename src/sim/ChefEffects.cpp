/*
 * Turns a level into a percentage: a slope per step plus a base per class.
 */
#include "sim/ChefEffects.h"

#include <algorithm>

namespace fry {

float ChefEffects::ChefEffect(int row, std::int32_t chefLevel) {
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, kRowCount - 1));
    const std::int32_t level = std::max<std::int32_t>(chefLevel, 0);
    const auto chefClass = static_cast<std::size_t>(std::min<std::int32_t>(level / 10, kClassCount - 1));
    // Level 17 gives step 7; level 20 returns to 0.
    const auto step = static_cast<float>(level % 10);
    return effectsLevel[r] * step + effectsRating[r][chefClass];
}

}  // namespace fry
