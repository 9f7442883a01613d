#pragma once

#include <string_view>

#include "engine/Vec2.h"

namespace fry {

// Measures a text laid out on one line, in pixels, for a font size.
class ITextMeasurer {
  public:
    virtual ~ITextMeasurer() = default;
    virtual Vec2 Measure(std::string_view utf8, int fontSize) = 0;
};

}  // namespace fry
