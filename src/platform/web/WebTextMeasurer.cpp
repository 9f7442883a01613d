#include "platform/web/WebTextMeasurer.h"

#include "engine/Utf8.h"
#include "platform/web/Page.h"

namespace fry {

Vec2 WebTextMeasurer::Measure(std::string_view utf8, int fontSize) {
    if (fontSize <= 0) {
        return {};
    }
    // Invalid bytes become U+FFFD and a NUL cannot cut the text short.
    text_.clear();
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\0' && cp != U'\r') {
            Utf8::Append(text_, cp);
        }
    }
    float size[2] = {};
    fry_text_measure(text_.c_str(), fontSize, size);
    return {size[0], size[1]};
}

}  // namespace fry
