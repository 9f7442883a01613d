#include "rules/ResearchCommand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/BuildingEffects.h"
#include "rules/ChefEffects.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

std::int32_t ResearchCommand::RecipePrice(std::int32_t level, const BalanceTables& tables) {
    // A negative level (a damaged record) prices as the first recipe rather than as NaN.
    const double n = static_cast<double>(std::max<std::int32_t>(level, 0)) + 1.0;
    const double value =
        std::log10(9.0 * n + 1.0) * tables.recipePriceScale * std::sqrt(n) / tables.recipePriceStep;
    // The record keeps the price in 32 bits: a level beyond any the tables price within them
    // (a damaged record's) sells at the most it can hold rather than at an undefined price.
    const double price = std::floor(value) * tables.recipePriceStep;
    return static_cast<std::int32_t>(
        std::min(price, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

double ResearchCommand::Price(std::int32_t chickenLevel, std::int32_t building, std::int32_t chefLevel,
                              const BalanceTables& tables) {
    const double n = static_cast<double>(chickenLevel) + 1.0;
    const double base = std::pow(n, tables.researchPriceExponent) * tables.researchPriceBase;
    const float buildingCut =
        BuildingEffects::BuildingEffect(BuildingEffects::kResearchPrice, building, tables) / 100.0f;
    const float chefCut = ChefEffects::ChefEffect(ChefEffects::kResearchPrice, chefLevel, tables) / 100.0f;
    return base + base * static_cast<double>(buildingCut) + base * static_cast<double>(chefCut);
}

Verdict ResearchCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (record.chickenLevel >= record.chickenMaxLevel) {
        return {.reason = Refusal::AtTheTop};
    }
    const double price = Price(record.chickenLevel, record.building, record.chefLevel, tables);
    // The price is paid rounded to whole gold; exactly that amount is enough, also when the
    // cuts leave the price a fraction above it.
    return {.cost = price,
            .reason = record.GetGold() >= std::nearbyint(price) ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict ResearchCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.chickenLevel = record.chickenLevel + 1;
        record.chickenPrice = RecipePrice(record.chickenLevel, tables);
    });
}

}  // namespace fry
