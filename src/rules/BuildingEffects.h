#pragma once

#include <cstdint>

#include "state/BalanceTables.h"

namespace fry {

// The building's effects, in percent, by building level: the sale bonus, the like
// bonus, and the changes of the research and the marketing price. The values are the
// balance tables' (BuildingLevels.csv). The building popup derives from this so that its
// effects are these.
class BuildingEffects {
  public:
    static constexpr int kRowCount = BalanceTables::kBuildingEffectRows;
    // The rows, in the order of the tables' list (FRYSHOP_BUILDING_EFFECT_COLUMNS): kSaleBonus,
    // kLikeBonus, kResearchPrice, kMarketingPrice.
#define FRYSHOP_BUILDING_EFFECT_INDEX(column, least, most) k##column,
    enum Row : int { FRYSHOP_BUILDING_EFFECT_COLUMNS(FRYSHOP_BUILDING_EFFECT_INDEX) };
#undef FRYSHOP_BUILDING_EFFECT_INDEX

    // The effect of `row` at building level `building`, in percent. A level beyond the top
    // reads as the top, so that the top level has a "next" value that repeats it; a level
    // outside the table (a damaged record) reads as the nearest level.
    static float BuildingEffect(int row, std::int32_t building, const BalanceTables& tables);
    // The same with the game's tables (BalanceTables::Current).
    static float BuildingEffect(int row, std::int32_t building);
};

}  // namespace fry
