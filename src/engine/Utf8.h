#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

// UTF-8 helpers. Decoding is strict: overlong forms, surrogates, values above
// U+10FFFF and truncated sequences are invalid and never read past the end.
class Utf8 {
  public:
    // The code points of a valid text, or nullopt when the text is not valid UTF-8.
    static std::optional<std::vector<char32_t>> DecodeStrict(std::string_view text);
    // The code points, with U+FFFD in place of each invalid sequence.
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(const std::vector<char32_t>& cps);
    // Length in UTF-16 code units, as the platform's strings count it.
    static std::size_t Utf16Length(std::string_view text);
    // Bytes at the end of `text` that begin a sequence not yet complete (0 to 3).
    static std::size_t IncompleteTail(std::string_view text);
    // Drops the last code point (for backspace).
    static void PopBack(std::string& text);
};

}  // namespace fry
