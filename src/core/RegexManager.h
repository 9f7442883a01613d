#pragma once

#include <string_view>

namespace fry {

// Whole-text checks of UTF-8 input against fixed character sets: Hangul (syllables
// U+AC00-U+D7A3, compatibility consonants U+3131-U+314E and vowels U+314F-U+3163), ASCII
// letters, ASCII digits and white space. Each needs at least one character; text that is
// not valid UTF-8 is never accepted.
class RegexManager {
  public:
    // Hangul and white space.
    static bool IsKorean(std::string_view input);
    // ASCII letters and white space.
    static bool IsEnglish(std::string_view input);
    static bool IsKoreanOrEnglish(std::string_view input);
    // Also the digits 0-9: the rule for shop names.
    static bool IsKoreanOrEnglishOrInt(std::string_view input);
};

}  // namespace fry
