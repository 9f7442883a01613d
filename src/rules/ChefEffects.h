#pragma once

#include <cstdint>

#include "state/BalanceTables.h"

namespace fry {

// The chef's effects, in percent, by chef level: the chance of the like event and the
// sale bonus when customers buy, the change of employee costs and of the research price.
// A class spans ten levels: each level within the class adds the row's PerLevel value, and
// the class adds the row's value for it (the columns Class0, Class1, ... of ChefEffects.csv,
// read into BalanceTables). The chef popup derives from this so that its effects are these.
class ChefEffects {
  public:
    static constexpr int kRowCount = BalanceTables::kChefEffectRows;
    // The rows, in the order of the tables' list (FRYSHOP_CHEF_EFFECT_ROWS): kLikeEventChance,
    // kSaleBonus, kEmployeeCost, kResearchPrice.
#define FRYSHOP_CHEF_EFFECT_INDEX(row, least, most) k##row,
    enum Row : int { FRYSHOP_CHEF_EFFECT_ROWS(FRYSHOP_CHEF_EFFECT_INDEX) };
#undef FRYSHOP_CHEF_EFFECT_INDEX

    // The effect of `row` at `chefLevel`, in percent, in single precision. A level outside
    // the tables (a damaged record) reads as the nearest class and step rather than past
    // the ends of the tables.
    static float ChefEffect(int row, std::int32_t chefLevel, const BalanceTables& tables);
    // The same with the game's tables (BalanceTables::Current).
    static float ChefEffect(int row, std::int32_t chefLevel);
};

}  // namespace fry
