#pragma once

#include <cstdint>
#include <string>

namespace fry {

// One posted log message, with when and from which address it came.
struct LogLine {
    std::int64_t at = 0;
    std::string address;
    std::string text;
};

}  // namespace fry
