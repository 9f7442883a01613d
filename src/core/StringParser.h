#pragma once

#include <string_view>

#include "engine/Vec3.h"

namespace fry {

// Reads vectors from their text form.
class StringParser {
  public:
    // "(x, y, z)" or "x,y,z": the first three comma-separated decimal numbers ("." as the
    // decimal point, white space around each allowed); further pieces are ignored.
    // Throws std::invalid_argument on fewer than three pieces or a piece that is not a
    // number in the range of a float.
    static Vec3 StringToVector3(std::string_view sVector);
};

}  // namespace fry
