/*
 * Sells like points for gold, with the building's marketing effect changing the price and each
 * purchase advancing the marketing quest counter by one.
 */
#include "rules/MarketingCommand.h"

#include <cmath>

#include "rules/BuildingEffects.h"
#include "state/MainSave.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"

namespace fry {

double MarketingCommand::PriceToPay(std::int32_t price, std::int32_t building, const BalanceTables& tables) {
    const float discount =
        BuildingEffects::BuildingEffect(BuildingEffects::kMarketingPrice, building, tables) / 100.0f *
        static_cast<float>(price);
    // The effect is a signed percentage, so a discount is negative and is added. Its fraction is
    // cut toward zero: -10 percent of 155 is -15.5, cut to -15, and 140 is paid.
    return static_cast<double>(price) + std::trunc(static_cast<double>(discount));
}

Verdict MarketingCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    return {.cost = PriceToPay(offer_.gold, record.building, tables),
            .reason = record.GetGold() >= offer_.gold ? Refusal::None : Refusal::NotEnoughGold};
}

Verdict MarketingCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        RecordSlots::AddQuestProgress(record, QuestIndexEnum::MarketingCount, 1.0);
        // The verdict's cost already includes the building's effect, so it is not applied again.
        record.MinusGold(v.cost);
        record.AddLikePoint(offer_.like);
    });
}

}  // namespace fry
