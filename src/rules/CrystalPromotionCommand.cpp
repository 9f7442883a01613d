/*
 * Promotes the chef for crystals, taking the class and its price row from PromotionCommand and the
 * class-top test from ChefLevelCommand.
 */
#include "rules/CrystalPromotionCommand.h"

#include "rules/ChefLevelCommand.h"
#include "rules/PromotionCommand.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

Verdict CrystalPromotionCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    const int chefClass = PromotionCommand::PromotionClass(record, tables);
    // A negative class means there is no promotion to price, so this must come before the cast
    // that indexes the promotion list.
    if (chefClass < 0) {
        return {.currency = Verdict::Currency::Crystal, .reason = Refusal::AtTheTop};
    }
    const std::int32_t price = tables.chefPromotions[static_cast<std::size_t>(chefClass)].crystals;
    // In the middle of a class the refusal is NotThisWay even when crystals are short too, and it
    // still shows the price.
    if (!ChefLevelCommand::AtClassTop(record.chefLevel)) {
        return {.cost = static_cast<double>(price),
                .currency = Verdict::Currency::Crystal,
                .reason = Refusal::NotThisWay};
    }
    return {.cost = static_cast<double>(price),
            .currency = Verdict::Currency::Crystal,
            .reason = record.crystal >= price ? Refusal::None : Refusal::NotEnoughCrystals};
}

Verdict CrystalPromotionCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.crystal -= static_cast<std::int32_t>(v.cost);
        // One level is enough to change class: with ten levels to a class, 9 becomes 10, the first
        // level of class 1.
        record.chefLevel += 1;
    });
}

}  // namespace fry
