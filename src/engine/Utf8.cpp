/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text through DecodeOne and
 * differ in how they take a length of 0: DecodeStrict gives up the whole text, while Decode puts
 * in U+FFFD and goes on. Encode is built on Append, and Utf16Length counts over what Decode
 * returns. IncompleteTail and PopBack decode nothing and scan the raw bytes from the end.
 */
#include "engine/Utf8.h"

namespace fry {
namespace {
// Decodes one sequence at text[i]; returns its length, or 0 when invalid.
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        // `min` is the smallest value that needs this length. It catches overlong forms later: C0
        // 80 decodes to 0, which is below 0x80.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // This must come before the loop below, which reads text[i + k] without a check of its own.
    if (i + len > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    out = cp;
    return len;
}
}  // namespace

std::optional<std::vector<char32_t>> Utf8::DecodeStrict(std::string_view text) {
    std::vector<char32_t> cps;
    // A code point takes at least one byte, so the byte count is enough room for the result.
    cps.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t n = DecodeOne(text, i, cp);
        if (n == 0) {
            return std::nullopt;
        }
        cps.push_back(cp);
        i += n;
    }
    return cps;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> cps;
    cps.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t n = DecodeOne(text, i, cp);
        if (n == 0) {
            cps.push_back(0xFFFD);
            // Only one byte is skipped, so a good character after a broken lead survives: C3 41
            // gives U+FFFD and then 'A'. A cut-off E2 82 gives two replacements, one for each
            // byte.
            ++i;
        } else {
            cps.push_back(cp);
            i += n;
        }
    }
    return cps;
}

// The value is not checked, so callers must pass a valid code point: a surrogate would be written
// as three bytes that DecodeOne refuses.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) {
        Append(out, cp);
    }
    return out;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (char32_t cp : Decode(text)) {
        // Code points from 0x10000 up take a surrogate pair in UTF-16.
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::size_t Utf8::IncompleteTail(std::string_view text) {
    // Look back at most three bytes for a lead byte whose sequence runs past the end.
    const std::size_t n = text.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto b = static_cast<unsigned char>(text[n - back]);
        if ((b & 0xC0) == 0x80) {
            continue;  // continuation byte, keep looking for the lead
        }
        std::size_t need = 0;
        if ((b & 0xE0) == 0xC0) {
            need = 2;
        } else if ((b & 0xF0) == 0xE0) {
            need = 3;
        } else if ((b & 0xF8) == 0xF0) {
            need = 4;
        }
        // Text ending in E2 82 finds the lead at back = 2 with need = 3, so 2 bytes are pending. A
        // complete C3 A9 has need = 2 at back = 2 and gives 0, as does an ASCII byte, whose need
        // stays 0.
        return (need > back) ? back : 0;
    }
    return 0;
}

void Utf8::PopBack(std::string& text) {
    if (text.empty()) {
        return;
    }
    std::size_t i = text.size() - 1;
    // Stopping at index 0 means that text made only of continuation bytes is emptied.
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        --i;
    }
    text.erase(i);
}

}  // namespace fry
