#pragma once

#include <cstdint>

namespace fry {

// The building's four effects, in percent, by building level: the sale bonus, the like
// bonus, and the changes of the research and the marketing price. The values are the
// balance tables' (BuildingLevels.csv). The building popup derives from this so that its
// effects are these.
class BuildingEffects {
  public:
    static constexpr int kRowCount = 4;
    // Rows: 0 sale bonus, 1 like bonus, 2 research price change, 3 marketing price change.
    static constexpr int kSaleBonus = 0;
    static constexpr int kLikeBonus = 1;
    static constexpr int kResearchPrice = 2;
    static constexpr int kMarketingPrice = 3;

    // The effect of `row` at building level `building`, in percent. A level beyond the top
    // reads as the top, so that the top level has a "next" value that repeats it; a level
    // outside the table (a damaged record) reads as the nearest level.
    static float BuildingEffect(int row, std::int32_t building);
};

}  // namespace fry
