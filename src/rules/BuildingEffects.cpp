/*
 * Looks up one building effect in the balance tables, pulling both the row and the level into
 * range before indexing.
 */
#include "rules/BuildingEffects.h"

#include <algorithm>

#include "state/BalanceTables.h"

namespace fry {

float BuildingEffects::BuildingEffect(int row, std::int32_t building) {
    return BuildingEffect(row, building, BalanceTables::Current());
}

float BuildingEffects::BuildingEffect(int row, std::int32_t building, const BalanceTables& tables) {
    const auto& levels = tables.buildingLevels;
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, kRowCount - 1));
    // The table must hold at least one level, since clamp needs its upper bound not below 0. With
    // five levels, 7 reads as 4 and -2 as 0.
    const auto top = static_cast<std::int32_t>(levels.size()) - 1;
    return levels[static_cast<std::size_t>(std::clamp<std::int32_t>(building, 0, top))].effects[r];
}

}  // namespace fry
