#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// Research: raises the recipe level by one, up to the record's top, for gold; the new recipe
// sets the chicken's sale price.
class ResearchCommand {
  public:
    // The sale price per piece of recipe level `level`, in whole thousands.
    static std::int32_t RecipePrice(std::int32_t level, const BalanceTables& tables);
    // The price of research from `chickenLevel`, with the building's and the chef's cuts.
    static double Price(std::int32_t chickenLevel, std::int32_t building, std::int32_t chefLevel,
                        const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    // What Check allows, done: the price paid, the recipe level and the sale price raised.
    Verdict Apply(MainSave& record, const BalanceTables& tables) const;
};

}  // namespace fry
