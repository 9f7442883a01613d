/*
 * Works out a slot's next state from copies of its inputs and leaves storing the returned slot to
 * the caller.
 */
#include "services/SlotMerge.h"

#include <tuple>
#include <utility>

namespace fry {

bool SlotMerge::PlaysLonger(const SlotCopy& a, const SlotCopy& b) {
    return std::tie(a.inGameDate, a.inGameTime) > std::tie(b.inGameDate, b.inGameTime);
}

SlotMerge::Result SlotMerge::Apply(const StoredSlot& stored, std::int64_t baseVersion, SlotCopy incoming,
                                   std::int64_t now) {
    Result result;
    result.slot = stored;
    // Every write takes a new number, even one that ends up as the previous copy: with revision 7
    // and current at 5, the write gets 8.
    result.slot.revision = stored.revision + 1;
    incoming.version = result.slot.revision;
    incoming.savedAt = now;
    result.writtenVersion = incoming.version;
    const bool empty = stored.current.version == 0;
    result.conflict = !empty && baseVersion != stored.current.version;
    if (!result.conflict || !PlaysLonger(stored.current, incoming)) {
        // A first write leaves `previous` unset, since version 0 stands for no copy at all.
        if (!empty) {
            result.slot.previous = stored.current;
        }
        result.slot.current = std::move(incoming);
        result.outcome = Outcome::Replaced;
    } else {
        result.slot.previous = std::move(incoming);
        result.outcome = Outcome::KeptStored;
    }
    return result;
}

}  // namespace fry
