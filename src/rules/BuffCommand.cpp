/*
 * Sells days of a buff for crystals: Check prices the buff and finds any refusal without touching
 * the record, and Apply makes the change from that verdict.
 */
#include "rules/BuffCommand.h"

#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {

Verdict BuffCommand::Check(const MainSave& record, const BalanceTables& tables) const {
    if (index_ >= tables.buffs.size()) {
        return {.currency = Verdict::Currency::Crystal, .reason = Refusal::NoSuchOffer};
    }
    const std::int32_t price = tables.buffs[index_].crystals;
    Refusal reason = Refusal::None;
    // Too few crystals is reported ahead of a missing counter, and both refusals still carry the
    // price.
    if (record.crystal < price) {
        reason = Refusal::NotEnoughCrystals;
    } else if (index_ >= record.buffLeftDays.size()) {
        // A buff the record has no counter for (a damaged record) is not sold.
        reason = Refusal::NoSuchOffer;
    }
    return {.cost = static_cast<double>(price), .currency = Verdict::Currency::Crystal, .reason = reason};
}

Verdict BuffCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) {
        record.crystal -= static_cast<std::int32_t>(v.cost);
        // Days add to those left, so 2 left plus 3 bought makes 5. The index is not tested again
        // here; Check has compared it with both lists.
        record.buffLeftDays[index_] += tables.buffs[index_].days;
    });
}

}  // namespace fry
