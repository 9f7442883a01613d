// Outside text through the shop-name validators and the vector parser, and raw doubles
// through the number texts: nothing may crash, hang or read out of bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "core/RegexManager.h"
#include "core/StringParser.h"
#include "core/ToStringWithUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool widest = fry::RegexManager::IsKoreanOrEnglishOrInt(text);
    // Each narrower set accepts only what the widest one accepts.
    if (!widest && (fry::RegexManager::IsKorean(text) || fry::RegexManager::IsEnglish(text) ||
                    fry::RegexManager::IsKoreanOrEnglish(text))) {
        __builtin_trap();
    }
    try {
        const fry::Vec3 v = fry::StringParser::StringToVector3(text);
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            __builtin_trap();
        }
    } catch (const std::invalid_argument&) {
    }
    if (size >= sizeof(double)) {
        double amount = 0.0;
        std::memcpy(&amount, data, sizeof amount);
        if (fry::ToStringWithUnit::GetValueForIndicator(amount).empty() ||
            fry::ToStringWithUnit::GetValueWithUnit(amount).empty() ||
            fry::ToStringWithUnit::GetValueWithUnit2(amount).empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
