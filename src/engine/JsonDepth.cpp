/*
 * Judges nesting by scanning the characters once and counting open brackets, without parsing, so
 * it needs no recursion itself.
 */
#include "engine/JsonDepth.h"

namespace fry {

bool JsonDepth::Within(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character, a quote among them
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes and "[[[" fails at its third bracket.
            if (++depth > maxDepth) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored, so depth never goes negative.
            --depth;
        }
    }
    return true;
}

std::string JsonDepth::TooDeep(int maxDepth) {
    return "the JSON nests deeper than " + std::to_string(maxDepth) +
           " levels of arrays and objects, far more than any file of the game";
}

}  // namespace fry
