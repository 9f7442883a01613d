/*
 * Prices one purchase of raw chicken and holds it to the day's limit: Check weighs the count given
 * at construction against Limit, and Apply changes the record only when Check refuses nothing.
 */
#include "rules/RawChickenCommand.h"

#include <cmath>

#include "state/MainSave.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"

namespace fry {

// With 10000 gold, a price of 3000 and a best day of 2, the limit is 3.33; with a best day of 50
// it is 50, more than the gold buys.
double RawChickenCommand::Limit(const MainSave& record) {
    const double price = record.rawChickenPrice;
    const double best = record.sellingChickenMaxCount;
    double affordable = record.GetGold() / price;
    // A price of zero or less (a damaged record) buys no limit of its own.
    if (!std::isfinite(affordable) || price <= 0.0) {
        affordable = 0.0;
    }
    return affordable > best ? affordable : best;
}

Verdict RawChickenCommand::Check(const MainSave& record, const BalanceTables& /*tables*/) const {
    Refusal reason = Refusal::None;
    // NaN is false in this comparison and in the one with the limit, so the finite test is what
    // refuses it.
    if (count_ < 1.0) {
        reason = Refusal::TooFew;
    } else if (count_ > Limit(record) || !std::isfinite(count_)) {
        reason = Refusal::TooMany;
    }
    return {.cost = count_ * static_cast<double>(record.rawChickenPrice), .reason = reason};
}

Verdict RawChickenCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.MinusGold(v.cost);
        record.AddRawChicken(count_);
        RecordSlots::AddQuestProgress(record, QuestIndexEnum::BuyRawChickenCount, count_);
        record.isChickenBuy = true;
    });
}

}  // namespace fry
