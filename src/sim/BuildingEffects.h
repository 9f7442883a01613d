#pragma once

#include <array>
#include <cstdint>

namespace fry {

// The building's four effects, in percent, by building level: the sale bonus, the like
// bonus, and the changes of the research and the marketing price. Column 5 repeats the top
// level so that a "next" value exists there. The building popup derives from this so that
// its table is this one.
class BuildingEffects {
  public:
    static constexpr int kRowCount = 4;
    static constexpr int kColumnCount = 6;
    // Rows: 0 sale bonus, 1 like bonus, 2 research price change, 3 marketing price change.
    static constexpr int kSaleBonus = 0;
    static constexpr int kLikeBonus = 1;
    static constexpr int kResearchPrice = 2;
    static constexpr int kMarketingPrice = 3;

    static constexpr std::array<std::array<float, kColumnCount>, kRowCount> effects = {{
        {0.0f, 100.0f, 200.0f, 300.0f, 500.0f, 500.0f},
        {0.0f, 0.0f, 100.0f, 200.0f, 300.0f, 300.0f},
        {0.0f, 0.0f, -10.0f, -10.0f, -20.0f, -20.0f},
        {0.0f, 0.0f, 0.0f, -20.0f, -30.0f, -30.0f},
    }};

    // The effect of `row` at building level `building`, in percent. A level outside the
    // table (a damaged record) reads as the nearest column.
    static float BuildingEffect(int row, std::int32_t building);
};

}  // namespace fry
