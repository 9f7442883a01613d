/*
 * Looks up an effect by row and building level, clamping both first, so row 7 reads row 3.
 */
#include "sim/BuildingEffects.h"

#include <algorithm>

namespace fry {

float BuildingEffects::BuildingEffect(int row, std::int32_t building) {
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, kRowCount - 1));
    const auto column = static_cast<std::size_t>(std::clamp<std::int32_t>(building, 0, kColumnCount - 1));
    return effects[r][column];
}

}  // namespace fry
