/*
 * Works out a chef effect as the value of the chef's class plus a fixed amount for each level
 * gained inside that class.
 */
#include "rules/ChefEffects.h"

#include <algorithm>

#include "state/BalanceTables.h"

namespace fry {

float ChefEffects::ChefEffect(int row, std::int32_t chefLevel) {
    return ChefEffect(row, chefLevel, BalanceTables::Current());
}

float ChefEffects::ChefEffect(int row, std::int32_t chefLevel, const BalanceTables& tables) {
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, kRowCount - 1));
    const auto& effectsRating = tables.chefByClass[r];
    const std::int32_t level = std::max<std::int32_t>(chefLevel, 0);
    constexpr std::int32_t kPerClass = BalanceTables::kChefLevelsPerClass;
    // With ten levels to a class, level 23 is class 2, step 3: three times the per-level value
    // plus the class 2 value. Past the last class only the class is capped; the step still follows
    // the level's remainder.
    const auto chefClass = static_cast<std::size_t>(
        std::min<std::int32_t>(level / kPerClass, static_cast<std::int32_t>(effectsRating.size()) - 1));
    const auto step = static_cast<float>(level % kPerClass);
    return tables.chefPerLevel[r] * step + effectsRating[chefClass];
}

}  // namespace fry
