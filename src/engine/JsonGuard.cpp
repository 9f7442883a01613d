/*
 * Feeds the text to the JSON library's event reader with a JsonTreeBuilder as receiver, so values
 * and depth are checked while the tree grows. The size is checked first, before anything is read.
 * When reading stops, the builder's flags choose the message.
 */
#include "engine/JsonGuard.h"

#include "engine/JsonGuardError.h"
#include "engine/JsonTreeBuilder.h"

namespace fry {

template <class Json>
Json JsonGuard::Parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        throw JsonGuardError("the JSON text is " + std::to_string(text.size()) + " bytes, more than " +
                             limits.kind + " may hold (" + std::to_string(limits.maxBytes) + ")");
    }
    JsonTreeBuilder<Json> builder(limits.maxValues, limits.maxDepth);
    if (!Json::sax_parse(text, &builder)) {
        if (builder.tooDeep()) {
            throw JsonGuardError(TooDeep(limits.maxDepth));
        }
        if (builder.tooMany()) {
            throw JsonGuardError("the JSON holds more than " + std::to_string(limits.maxValues) +
                                 " values, more than " + limits.kind + " may hold");
        }
        throw JsonGuardError(builder.error());
    }
    // result() refers to the builder's own root; the move hands the tree over without copying it.
    return std::move(builder.result());
}

// The template's body is in this file, so other files can link only to the types instantiated
// here.
template nlohmann::json JsonGuard::Parse<nlohmann::json>(std::string_view, const Limits&);
template nlohmann::ordered_json JsonGuard::Parse<nlohmann::ordered_json>(std::string_view, const Limits&);

std::string JsonGuard::TooDeep(int maxDepth) {
    return "the JSON nests deeper than " + std::to_string(maxDepth) +
           " levels of arrays and objects, far more than any file of the game";
}

}  // namespace fry
