#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fry {

// How far the game in a slot's packed record has got, and the shop's name: read by
// unpacking the record as the game does, so a text the game could not restore is refused.
struct PackedProgress {
    std::int32_t inGameDate = 0;
    std::int32_t inGameTime = 0;
    std::string shopName;

    // Nothing when the text is not a packed record.
    static std::optional<PackedProgress> Read(std::string_view packedText);
};

}  // namespace fry
