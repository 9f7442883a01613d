/*
 * Runs a table of writes through SlotMerge::Apply, on an empty slot and on one with two copies, to
 * pin which text ends up current, which stays beside it and how versions are numbered. A write
 * whose base equals the stored current version, or one into an empty slot, replaces without
 * conflict. Any other base is a conflict, settled by the later game date, then the later time.
 */
#include "services/SlotMerge.h"

#include <gtest/gtest.h>

#include <optional>

namespace fry {
namespace {

SlotCopy Copy(std::int64_t version, const char* text, std::int32_t date, std::int32_t time = 1800) {
    return SlotCopy{version, text, date, time, 100};
}

TEST(SlotMerge, TheCopyThatStaysCurrentAndTheOneKeptBeside) {
    const StoredSlot empty;
    StoredSlot stored;
    stored.current = Copy(4, "stored", 20200110);
    stored.previous = Copy(3, "older", 20200109);
    // The revision stands above both versions, 4 and 3, so the next write must become 6, which a
    // count taken from the current version would miss.
    stored.revision = 5;
    struct Case {
        const char* what;
        const StoredSlot* slot;
        std::int64_t base;
        std::int32_t date, time;
        SlotMerge::Outcome outcome;
        bool conflict;
        const char* current;
        std::optional<const char*> previous;
    };
    const Case cases[] = {
        {"a first write", &empty, 0, 20200101, 1800, SlotMerge::Outcome::Replaced, false, "mine",
         std::nullopt},
        {"a first write from a copy read elsewhere", &empty, 7, 20200101, 1800, SlotMerge::Outcome::Replaced,
         false, "mine", std::nullopt},
        {"a write over the version read, even a shorter game", &stored, 4, 20200102, 1800,
         SlotMerge::Outcome::Replaced, false, "mine", "stored"},
        {"another device wrote since; mine has played longer", &stored, 2, 20200111, 1800,
         SlotMerge::Outcome::Replaced, true, "mine", "stored"},
        {"another device wrote since; theirs has played longer", &stored, 2, 20200109, 2300,
         SlotMerge::Outcome::KeptStored, true, "stored", "mine"},
        {"the same day: the later hour wins", &stored, 2, 20200110, 2000, SlotMerge::Outcome::Replaced, true,
         "mine", "stored"},
        {"a tie goes to the newer write", &stored, 2, 20200110, 1800, SlotMerge::Outcome::Replaced, true,
         "mine", "stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The incoming copy goes in with version 0 and the time 900 is passed apart from it, so
        // the checks below show that Apply stamps both.
        const auto result = SlotMerge::Apply(*c.slot, c.base, Copy(0, "mine", c.date, c.time), 900);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.conflict, c.conflict);
        EXPECT_EQ(result.slot.current.text, c.current);
        // Asserted, not expected, because the next lines dereference previous.
        ASSERT_EQ(result.slot.previous.has_value(), c.previous.has_value());
        if (c.previous) {
            EXPECT_EQ(result.slot.previous->text, *c.previous);
        }
        // Every stored text gets a version of its own, above all earlier ones; a kept
        // current copy keeps its version, so the device that wrote it goes on from it.
        EXPECT_EQ(result.slot.revision, c.slot->revision + 1);
        EXPECT_EQ(result.writtenVersion, result.slot.revision);
        // The incoming copy is current when it won and previous when it lost.
        const SlotCopy& mine =
            c.outcome == SlotMerge::Outcome::Replaced ? result.slot.current : *result.slot.previous;
        EXPECT_EQ(mine.version, result.slot.revision);
        EXPECT_EQ(mine.savedAt, 900);
        if (c.outcome == SlotMerge::Outcome::KeptStored) {
            EXPECT_EQ(result.slot.current.version, 4);
        }
    }
}

}  // namespace
}  // namespace fry
