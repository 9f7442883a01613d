/*
 * Trades an offer's crystals for gold worked out from the record at the moment of the exchange;
 * the tables play no part.
 */
#include "rules/ExchangeCommand.h"

#include <algorithm>

#include "state/MainSave.h"

namespace fry {

double ExchangeCommand::Payout(float multiplier, std::int32_t bestSales, std::int32_t chickenPrice) {
    const float perSale = multiplier * static_cast<float>(chickenPrice);
    // Best sales below 10 count as 10, so a new shop is still paid. Multiplier 2, chicken price
    // 100 and best sales 3 give 10 x 200 = 2000 gold.
    return static_cast<double>(std::max<std::int32_t>(10, bestSales)) * static_cast<double>(perSale);
}

Verdict ExchangeCommand::Check(const MainSave& record, const BalanceTables& /*tables*/) const {
    return {.cost = static_cast<double>(offer_.crystals),
            .currency = Verdict::Currency::Crystal,
            .reason = record.crystal >= offer_.crystals ? Refusal::None : Refusal::NotEnoughCrystals};
}

Verdict ExchangeCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.crystal -= offer_.crystals;
        record.AddGoldWithoutAccounting(
            Payout(offer_.multiplier, record.sellingChickenMaxCount, record.chickenPrice));
    });
}

}  // namespace fry
