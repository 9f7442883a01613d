#pragma once

#include <cstdint>

#include "services/SlotCopy.h"
#include "services/StoredSlot.h"

namespace fry {

// What a write does to a slot. A write names the version it replaces. When that is the
// slot's current version the write simply becomes the current copy. Otherwise another
// device wrote since this one read: the copy that has played longer (the later in-game
// date, then the later time of that day; the date counts the days played) stays current,
// a tie goes to the newer write, and the other becomes the previous copy. Nothing that
// was current is dropped without becoming the previous copy.
class SlotMerge {
  public:
    enum class Outcome { Replaced, KeptStored };

    struct Result {
        StoredSlot slot;
        Outcome outcome = Outcome::Replaced;
        // Whether the write came from an older version than the current one.
        bool conflict = false;
        // The version the written text was stored under (current or previous).
        std::int64_t writtenVersion = 0;
    };

    // `incoming` carries the text and its game's progress; its version and time are set here.
    static Result Apply(const StoredSlot& stored, std::int64_t baseVersion, SlotCopy incoming,
                        std::int64_t now);

    // Whether `a` has played longer than `b`.
    static bool PlaysLonger(const SlotCopy& a, const SlotCopy& b);
};

}  // namespace fry
