#include "rules/PromotionCommand.h"

#include "rules/ChefLevelCommand.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

double PromotionCommand::Price(std::int32_t chefLevel, const BalanceTables& tables) {
    return tables.chefPromotionGoldFactor * ChefLevelCommand::Price(chefLevel, tables);
}

bool PromotionCommand::Succeeds(float chance, float draw) {
    // The draw includes 100, so a certain promotion is taken as certain rather than failing
    // on that one value.
    return chance >= 100.0f || draw < chance;
}

int PromotionCommand::PromotionClass(const MainSave& record, const BalanceTables& tables) {
    if (record.chefLevel < 0 || record.chefLevel >= record.chefMaxLevel) {
        return -1;
    }
    const int chefClass = record.chefLevel / BalanceTables::kChefLevelsPerClass;
    return static_cast<std::size_t>(chefClass) < tables.chefPromotions.size() ? chefClass : -1;
}

Verdict PromotionCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (PromotionClass(record, tables) < 0) {
        return {.reason = Refusal::AtTheTop};
    }
    const double price = Price(record.chefLevel, tables);
    // Within a class the chef is raised a level, not promoted (the panel shows the promotion
    // only at the class's top; the rule holds for any other caller too).
    if (!ChefLevelCommand::AtClassTop(record.chefLevel)) {
        return {.cost = price, .reason = Refusal::NotThisWay};
    }
    return {.cost = price, .reason = record.GetGold() >= price ? Refusal::None : Refusal::NotEnoughGold};
}

bool PromotionCommand::Promotes(const MainSave& record, const BalanceTables& tables, float draw) const {
    const int chefClass = PromotionClass(record, tables);
    return chefClass >= 0 &&
           Succeeds(tables.chefPromotions[static_cast<std::size_t>(chefClass)].chance, draw);
}

Verdict PromotionCommand::Apply(MainSave& record, const BalanceTables& tables, float draw) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        const bool promoted = Promotes(record, tables, draw);
        record.MinusGold(v.cost);
        if (promoted) {
            record.chefLevel += 1;
        }
    });
}

}  // namespace fry
