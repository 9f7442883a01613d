/*
 * Checks a seed by parsing it against the 64-bit maximum and turns a failed parse into a message
 * quoting the text.
 */
#include "app/input-recording/SeedText.h"

#include <cstdint>
#include <limits>

#include "core/NumberText.h"

namespace fry {

std::string SeedText::Problem(const std::string& text) {
    return NumberText::ParseUnsigned(text, std::numeric_limits<std::uint64_t>::max())
               ? std::string()
               : "the seed is a whole number from 0 to 18446744073709551615, not '" + text + "'";
}

}  // namespace fry
