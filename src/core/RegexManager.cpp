/*
 * Decides whether every character of a text belongs to a permitted set. Each public check hands
 * its own predicate to one shared template, which decodes the whole text first and then tests it
 * code point by code point, stopping at the first refusal. No state is kept between calls.
 */
#include "core/RegexManager.h"

#include "engine/Utf8.h"

namespace fry {
namespace {

// White space as the usual regular-expression class counts it: tab, line breaks, space,
// U+0085 and the Unicode space, line and paragraph separators.
bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // The zero-width space U+200B lies just past this range and is refused.
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsHangul(char32_t c) {
    // Conjoining jamo (U+1100 onwards) fall outside, so decomposed Hangul fails where the composed
    // syllable passes.
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x314E) || (c >= 0x314F && c <= 0x3163);
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

template <class Accept>
bool WholeTextMatches(std::string_view input, Accept accept) {
    const auto codePoints = Utf8::DecodeStrict(input);
    // Without the empty test the loop would run zero times and accept an empty text.
    if (!codePoints || codePoints->empty()) {
        return false;
    }
    for (char32_t c : *codePoints) {
        if (!accept(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RegexManager::IsKorean(std::string_view input) {
    // Spaces alone pass, since no letter is required.
    return WholeTextMatches(input, [](char32_t c) { return IsHangul(c) || IsWhiteSpace(c); });
}

bool RegexManager::IsEnglish(std::string_view input) {
    return WholeTextMatches(input, [](char32_t c) { return IsAsciiLetter(c) || IsWhiteSpace(c); });
}

bool RegexManager::IsKoreanOrEnglish(std::string_view input) {
    return WholeTextMatches(input,
                            [](char32_t c) { return IsHangul(c) || IsAsciiLetter(c) || IsWhiteSpace(c); });
}

bool RegexManager::IsKoreanOrEnglishOrInt(std::string_view input) {
    return WholeTextMatches(input, [](char32_t c) {
        // "A 1" passes; "A-1" stops at the hyphen.
        return IsHangul(c) || IsAsciiLetter(c) || IsAsciiDigit(c) || IsWhiteSpace(c);
    });
}

}  // namespace fry
