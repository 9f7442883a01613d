#pragma once

#include <string>

namespace fry {

// The texts of the effect percentages: a single-precision number in its general decimal
// form (at most seven significant digits, no trailing zeros: 0.3, 4.5, -23.5, 40).
class PercentText {
  public:
    static std::string General(float value);
    // General(value) followed by "%".
    static std::string Of(float value);
};

}  // namespace fry
