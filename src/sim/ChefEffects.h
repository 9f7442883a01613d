#pragma once

#include <cstdint>

namespace fry {

// The chef's four effects, in percent, by chef level: the chance of the like event and the
// sale bonus when customers buy, the change of employee costs and of the research price.
// A class spans ten levels: each level within the class adds the row's PerLevel value, and
// the class adds the row's value for it (the columns Class0, Class1, ... of ChefEffects.csv,
// read into BalanceTables). The chef popup derives from this so that its effects are these.
class ChefEffects {
  public:
    static constexpr int kRowCount = 4;
    // Rows: 0 like-event chance, 1 sale bonus, 2 employee cost change, 3 research price change.
    static constexpr int kLikeEventChance = 0;
    static constexpr int kSaleBonus = 1;
    static constexpr int kEmployeeCost = 2;
    static constexpr int kResearchPrice = 3;

    // The effect of `row` at `chefLevel`, in percent, in single precision. A level outside
    // the tables (a damaged record) reads as the nearest class and step rather than past
    // the ends of the tables.
    static float ChefEffect(int row, std::int32_t chefLevel);
};

}  // namespace fry
