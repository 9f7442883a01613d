#pragma once

#include <cstdint>
#include <string>

namespace fry {

// One stored text of a cloud slot: the packed record, the version it was stored under and
// how far its game has got (read from the record when it was written).
struct SlotCopy {
    std::int64_t version = 0;
    std::string text;
    std::int32_t inGameDate = 0;
    std::int32_t inGameTime = 0;
    // Seconds since the epoch, when the server stored it.
    std::int64_t savedAt = 0;
};

}  // namespace fry
