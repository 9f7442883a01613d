/*
 * Pins down which texts the four RegexManager checks accept, from ordinary shop names to the code
 * points at the edges of the Hangul ranges. Each table row carries one text and its four expected
 * answers, and a loop puts that text to all four checks, so a change to one that disturbs another
 * shows up. White space and malformed UTF-8 have tests of their own, because they must be judged
 * alike whichever alphabet is asked for.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/RegexManager.h"
#include "engine/Utf8.h"

namespace fry {
namespace {

// Encodes one code point as UTF-8, so a row can name a character by number where its glyph is
// invisible or easily confused, as with U+3163 and U+3164.
std::string Cp(char32_t c) {
    std::string s;
    Utf8::Append(s, c);
    return s;
}

struct Verdicts {
    const char* label;
    std::string text;
    bool korean;
    bool english;
    bool koreanOrEnglish;
    bool withDigits;
};

TEST(RegexManager, AcceptsExactlyTheirCharacterSets) {
    // A space alone passes all four checks, but the empty text passes none. Hangul mixed with
    // Latin fails both single-alphabet checks and passes the two wider ones. The NUL rows build
    // their strings with an explicit length, since a plain literal would end at the NUL and
    // "ab\0c" would be tested as "ab".
    const Verdicts cases[] = {
        {"empty", "", false, false, false, false},
        {"space", " ", true, true, true, true},
        {"hangul", "치킨집", true, false, true, true},
        {"hangul and space", "치킨 가게", true, false, true, true},
        {"latin", "Fry Shop", false, true, true, true},
        {"hangul, space and latin", "치킨 Shop", false, false, true, true},
        {"digit", "Shop 24", false, false, false, true},
        {"hangul digit", "치킨24", false, false, false, true},
        {"hyphen", "Fry-Shop", false, false, false, false},
        {"underscore", "Fry_Shop", false, false, false, false},
        {"accented latin", "Caf\xC3\xA9", false, false, false, false},
        {"japanese", "\xE3\x81\x82", false, false, false, false},
        {"chinese", "\xE9\xB8\xA1", false, false, false, false},
        {"emoji", "\xF0\x9F\x8D\x97", false, false, false, false},
        {"full-width digit", "\xEF\xBC\x91", false, false, false, false},
        {"compatibility consonant", Cp(0x3131), true, false, true, true},
        {"last compatibility consonant", Cp(0x314E), true, false, true, true},
        {"compatibility vowel", Cp(0x314F), true, false, true, true},
        {"last compatibility vowel", Cp(0x3163), true, false, true, true},
        {"first syllable", Cp(0xAC00), true, false, true, true},
        {"last syllable", Cp(0xD7A3), true, false, true, true},
        {"past the last syllable", Cp(0xD7A4), false, false, false, false},
        {"before the consonants", Cp(0x3130), false, false, false, false},
        {"past the vowels", Cp(0x3164), false, false, false, false},
        {"decomposed jamo", Cp(0x1100), false, false, false, false},
        {"decomposed vowel", Cp(0x1161), false, false, false, false},
        {"nul", std::string(1, '\0'), false, false, false, false},
        {"nul inside", std::string("ab\0c", 4), false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegexManager::IsKorean(c.text), c.korean) << c.label;
        EXPECT_EQ(RegexManager::IsEnglish(c.text), c.english) << c.label;
        EXPECT_EQ(RegexManager::IsKoreanOrEnglish(c.text), c.koreanOrEnglish) << c.label;
        EXPECT_EQ(RegexManager::IsKoreanOrEnglishOrInt(c.text), c.withDigits) << c.label;
    }
}

TEST(RegexManager, WhiteSpaceIsTheUnicodeSet) {
    for (char32_t c :
         std::initializer_list<char32_t>{0x20, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0xA0, 0x1680, 0x2000,
                                         0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) {
        // The character stands between letters here and alone in the next check, so both positions
        // are covered.
        EXPECT_TRUE(RegexManager::IsEnglish("a" + Cp(c) + "b")) << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(RegexManager::IsKorean(Cp(c))) << std::hex << static_cast<unsigned>(c);
    }
    // Format characters and look-alikes are not white space.
    for (char32_t c : std::initializer_list<char32_t>{0x200B, 0x180E, 0xFEFF, 0x1C, 0x1F, 0x2060}) {
        // The widest of the four checks is used, and it accepts the "a", so a rejection can only
        // come from the character after it.
        EXPECT_FALSE(RegexManager::IsKoreanOrEnglishOrInt("a" + Cp(c)))
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(RegexManager, InvalidUtf8IsNeverAccepted) {
    // Several entries would decode to something plausible if the bytes were merely unpacked: C0 A0
    // gives 0x20, a space, and ED A0 80 gives 0xD800. Others begin with acceptable text, so a
    // check that stopped at the first bad byte and kept its verdict so far would wrongly pass
    // them.
    const std::string broken[] = {
        "\xEA\xB0",          // truncated syllable
        "abc\xEA",           // truncated at the very end
        "\x80",              // lone continuation byte
        "\xC0\xA0",          // overlong space
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
        "\xEA\xB0\x80\xEA",  // a good syllable, then a cut one
    };
    for (const auto& text : broken) {
        EXPECT_FALSE(RegexManager::IsKorean(text));
        EXPECT_FALSE(RegexManager::IsEnglish(text));
        EXPECT_FALSE(RegexManager::IsKoreanOrEnglish(text));
        EXPECT_FALSE(RegexManager::IsKoreanOrEnglishOrInt(text));
    }
}

}  // namespace
}  // namespace fry
