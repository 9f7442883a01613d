/*
 * Encodes three bytes at a time into four letters, and decodes through a reverse table built at
 * compile time from the same alphabet, so the two directions cannot drift apart. Decode gives
 * nullopt at the first fault, never a partial result.
 */
#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace fry {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> r{};
    for (auto& v : r) {
        // Zero cannot mark a foreign character because it is the value of 'A'. '=' stays at -1
        // too, which is how Decode refuses padding in the middle.
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return r;
}

constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 letters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                                (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. "M" (77) gives the values 19 and 16, so the result
        // is "TQ==".
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t dataEnd = text.size() - padding;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataEnd; ++i) {
        const std::int8_t v = kReverse[static_cast<unsigned char>(text[i])];
        if (v < 0) {
            return std::nullopt;
        }
        // Old bits are never cleared; only the low `bits` ones still count. For "TQ==" this gives
        // 19 * 64 + 16 = 1232 with 12 bits, and 1232 >> 4 is 77, "M" again, with four zero bits
        // left over.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    // Bits left over after the last whole byte must be zero, or two texts would decode
    // to the same bytes.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace fry
