/*
 * Resolves particle markers in one pass that copies the text to an output and, at each marker,
 * asks how the output so far ends when read aloud. That question goes from EndingOf to
 * EndingBefore, which skips closing marks and hands digits to NumberEnding and Latin letters to
 * LatinEnding. The resulting Ending then picks one of the two forms in the particle table. Nothing
 * is kept between calls.
 */
#include "engine/KoreanParticles.h"

#include <array>
#include <vector>

#include "engine/Utf8.h"

namespace fry {
namespace {

using Ending = KoreanParticles::Ending;

struct Particle {
    std::string_view marker;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    // 로 follows ㄹ as it follows a vowel.
    bool rieulAsVowel;
};

// Only these exact spellings are recognised; any other bracketed text is copied through unchanged.
constexpr std::array<Particle, 5> kParticles{{
    {"(이)가", "이", "가", false},
    {"(을)를", "을", "를", false},
    {"(은)는", "은", "는", false},
    {"(와)과", "과", "와", false},
    {"(으)로", "으로", "로", true},
}};

bool IsClosing(char32_t c) {
    switch (c) {
        case U'"':
        case U'\'':
        case U')':
        case U']':
        case U'}':
        case U'>':
        case U'\u2019':  // ’
        case U'\u201D':  // ”
        case U'\u00BB':  // »
        case U'\u300D':  // 」
        case U'\u300F':  // 』
        case U'\u3009':  // 〉
        case U'\u300B':  // 》
            return true;
        default:
            return false;
    }
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// 영 일 이 삼 사 오 육 칠 팔 구.
Ending DigitEnding(char32_t digit) {
    // Indexed by the digit's value, so the argument must be U'0' to U'9'; 1, 7 and 8 (일, 칠, 팔) end
    // in ㄹ.
    static constexpr std::array<Ending, 10> kDigits{
        Ending::OtherConsonant, Ending::Rieul,          Ending::Vowel, Ending::OtherConsonant, Ending::Vowel,
        Ending::Vowel,          Ending::OtherConsonant, Ending::Rieul, Ending::Rieul,          Ending::Vowel};
    return kDigits[static_cast<std::size_t>(digit - U'0')];
}

// A number ending at `end` (exclusive) in `cps`, with its group commas and decimal point.
Ending NumberEnding(const std::vector<char32_t>& cps, std::size_t end) {
    // The character before `end` must be a digit, as EndingBefore makes sure; this also keeps
    // cps[end - 1] in range.
    std::size_t start = end;
    bool point = false;
    while (start > 0 && (IsDigit(cps[start - 1]) || cps[start - 1] == U',' || cps[start - 1] == U'.')) {
        point = point || cps[start - 1] == U'.';
        --start;
    }
    const char32_t last = cps[end - 1];
    // After a decimal point the digits are read one by one; 0 alone is 영.
    if (point || last != U'0') {
        return DigitEnding(last);
    }
    // Trailing zeros decide the last unit read aloud. Commas are skipped, so 20,000 counts four
    // zeros and stops at the 2.
    int zeros = 0;
    bool nonZero = false;
    for (std::size_t i = end; i > start; --i) {
        const char32_t c = cps[i - 1];
        if (c == U',') {
            continue;
        }
        if (c != U'0') {
            nonZero = true;
            break;
        }
        ++zeros;
    }
    // Only zeros were found, so the number is read as the digit 0 and not as a unit such as 십.
    if (!nonZero) {
        return DigitEnding(U'0');
    }
    if (zeros < 4) {
        return Ending::OtherConsonant;  // 십, 백, 천
    }
    // 만, 억, 조, 경 for each group of four.
    static constexpr std::array<Ending, 4> kGroups{Ending::OtherConsonant, Ending::OtherConsonant,
                                                   Ending::Vowel, Ending::OtherConsonant};
    // 20,000 has 4 zeros, giving group 0 (만); 100,000 has 5 and is still group 0 (십만); twelve
    // zeros give group 2, 조, the one that ends in a vowel.
    const std::size_t group = static_cast<std::size_t>(zeros / 4 - 1);
    return group < kGroups.size() ? kGroups[group] : Ending::OtherConsonant;
}

Ending LatinEnding(char32_t c) {
    const char32_t lower = c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    switch (lower) {
        case U'l':
            return Ending::Rieul;
        case U'b':
        case U'c':
        case U'd':
        case U'g':
        case U'k':
        case U'm':
        case U'n':
        case U'p':
        case U't':
            return Ending::OtherConsonant;
        default:
            return Ending::Vowel;
    }
}

Ending EndingBefore(const std::vector<char32_t>& cps, std::size_t end) {
    while (end > 0 && IsClosing(cps[end - 1])) {
        --end;
    }
    if (end == 0) {
        return Ending::Vowel;
    }
    const char32_t c = cps[end - 1];
    if (c >= 0xAC00 && c <= 0xD7A3) {
        // Unicode lays out the syllables in runs of 28, one for each final consonant, with none
        // first: 가 gives 0, 각 gives 1 and 갈 gives 8, which is ㄹ.
        const char32_t final = (c - 0xAC00) % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::OtherConsonant;
    }
    if (c >= 0x3131 && c <= 0x314E) {
        // The letters' names: 기역 ... 리을 ... 히읗.
        return c == 0x3139 ? Ending::Rieul : Ending::OtherConsonant;
    }
    if (IsDigit(c)) {
        return NumberEnding(cps, end);
    }
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
        return LatinEnding(c);
    }
    // Any other character, such as a space or a letter of another script, counts as a vowel
    // ending.
    return Ending::Vowel;
}

}  // namespace

KoreanParticles::Ending KoreanParticles::EndingOf(std::string_view text) {
    const std::vector<char32_t> cps = Utf8::Decode(text);
    return EndingBefore(cps, cps.size());
}

std::string KoreanParticles::Resolve(std::string_view text) {
    // Each marker contains a closing bracket, so a text without one needs no scan.
    if (text.find(')') == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Particle* found = nullptr;
        // Comparing bytes is enough: in UTF-8 no byte of a multi-byte character equals '('.
        if (text[i] == '(') {
            for (const Particle& p : kParticles) {
                if (text.substr(i, p.marker.size()) == p.marker) {
                    found = &p;
                    break;
                }
            }
        }
        if (found == nullptr) {
            out += text[i];
            ++i;
            continue;
        }
        // The ending is taken from the output, so particles already resolved earlier in the text
        // count as part of what comes before.
        const Ending ending = EndingOf(out);
        // 길(으)로 becomes 길로, because ㄹ counts as a vowel for this particle, while 길(이)가 becomes 길이.
        const bool vowel = ending == Ending::Vowel || (ending == Ending::Rieul && found->rieulAsVowel);
        out += vowel ? found->afterVowel : found->afterConsonant;
        i += found->marker.size();
    }
    return out;
}

}  // namespace fry
