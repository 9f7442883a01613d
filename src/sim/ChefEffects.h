#pragma once

#include <array>
#include <cstdint>

namespace fry {

// The chef's four effects, in percent, by chef level: the chance of the like event and the
// sale bonus when customers buy, the change of employee costs and of the research price.
// The level within the class adds effectsLevel[row] per step; the class adds
// effectsRating[row][class]. The chef popup derives from this so that its tables are these.
class ChefEffects {
  public:
    static constexpr int kRowCount = 4;
    static constexpr int kClassCount = 8;
    // Rows: 0 like-event chance, 1 sale bonus, 2 employee cost change, 3 research price change.
    static constexpr int kLikeEventChance = 0;
    static constexpr int kSaleBonus = 1;
    static constexpr int kEmployeeCost = 2;
    static constexpr int kResearchPrice = 3;

    static constexpr std::array<float, kRowCount> effectsLevel = {0.1f, 2.0f, -0.5f, -0.2f};
    static constexpr std::array<std::array<float, kClassCount>, kRowCount> effectsRating = {{
        {0.0f, 2.0f, 4.0f, 7.0f, 10.0f, 13.0f, 16.0f, 20.0f},
        {0.0f, 40.0f, 80.0f, 150.0f, 220.0f, 300.0f, 380.0f, 500.0f},
        {0.0f, -6.0f, -12.0f, -21.0f, -29.0f, -36.0f, -43.0f, -50.0f},
        {0.0f, -4.0f, -8.0f, -12.0f, -16.0f, -20.0f, -24.0f, -30.0f},
    }};

    // The effect of `row` at `chefLevel`, in percent, in single precision. A level outside
    // the tables (a damaged record) reads as the nearest class and step rather than past
    // the ends of the tables.
    static float ChefEffect(int row, std::int32_t chefLevel);
};

}  // namespace fry
