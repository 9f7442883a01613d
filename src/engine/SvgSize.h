#pragma once

#include <string_view>

#include "engine/Vec2.h"

namespace fry {

// The width and height attributes of an SVG's root element, in pixels, read from the start of
// its text: in the first "<svg" tag that has one, the last ` width="N"` before the tag's '>'
// (and the same for height); 100 for one that is missing or that is no number ("1.2.3").
class SvgSize {
  public:
    static constexpr float kDefault = 100.0f;

    static Vec2 Of(std::string_view text);

  private:
    // The digits and points of the attribute, or nothing.
    static std::string_view Attribute(std::string_view text, std::string_view name);
};

}  // namespace fry
