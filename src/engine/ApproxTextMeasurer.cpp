/*
 * Adds up one advance per code point: "AB" at size 20 is 11 + 11 = 22 wide, 24 high.
 */
#include "engine/ApproxTextMeasurer.h"

#include "engine/Utf8.h"

namespace fry {

Vec2 ApproxTextMeasurer::Measure(std::string_view utf8, int fontSize) {
    float width = 0.0f;
    for (char32_t cp : Utf8::Decode(utf8)) {
        width += (cp < 0x80 ? 0.55f : 1.0f) * static_cast<float>(fontSize);
    }
    return {width, static_cast<float>(fontSize) * 1.2f};
}

}  // namespace fry
