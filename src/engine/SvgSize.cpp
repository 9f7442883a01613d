#include "engine/SvgSize.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <string>

namespace fry {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// A text the attribute takes but that is no number keeps the default. The engine sits below
// core's NumberText; fast_float reads without the locale as it does.
float Read(std::string_view digits, float otherwise) {
    float value = 0.0f;
    const auto [end, ec] = fast_float::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        return otherwise;
    }
    return value;
}

}  // namespace

std::string_view SvgSize::Attribute(std::string_view text, std::string_view name) {
    const std::string prefix = std::string(name) + "=\"";
    for (std::size_t tag = text.find("<svg"); tag != std::string_view::npos;
         tag = text.find("<svg", tag + 1)) {
        const std::size_t inside = tag + 4;
        const std::size_t end = std::min(text.find('>', inside), text.size());
        // The last one in the tag, as a reader taking the whole tag first and then stepping
        // back would find it.
        for (std::size_t space = end; space-- > inside;) {
            if (!IsSpace(text[space]) || text.substr(space + 1, prefix.size()) != prefix) {
                continue;
            }
            const std::size_t first = space + 1 + prefix.size();
            std::size_t last = first;
            while (last < text.size() && IsNumberChar(text[last])) {
                ++last;
            }
            if (last > first) {
                return text.substr(first, last - first);
            }
        }
    }
    return {};
}

Vec2 SvgSize::Of(std::string_view text) {
    return Vec2{Read(Attribute(text, "width"), kDefault), Read(Attribute(text, "height"), kDefault)};
}

}  // namespace fry
