#pragma once

#include <cstdint>
#include <optional>

#include "services/SlotCopy.h"

namespace fry {

// A cloud slot as the store keeps it: the copy a read hands out, the copy it last
// displaced (never lost), and the highest version number given out so far. A slot never
// written has version 0, an empty text and no previous copy.
struct StoredSlot {
    SlotCopy current;
    std::optional<SlotCopy> previous;
    std::int64_t revision = 0;
};

}  // namespace fry
