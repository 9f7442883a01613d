/*
 * Makes, formats, parses and hashes transfer codes. Make and Normalize both give the bare capital
 * letters, the form to pass to Hash, since a dash or a small letter would change the hash.
 */
#include "services/TransferCode.h"

#include "state/SecureRandom.h"
#include "state/Sha256.h"

namespace fry {

std::string TransferCode::Make() {
    std::string code;
    // Bytes at or above the last whole multiple of the alphabet are drawn again, so that
    // every letter is equally likely.
    constexpr unsigned kLimit = 256 - 256 % kAlphabet.size();
    // 256 % 18 is 4, so kLimit is 252: byte 251 gives index 17, 'Y', while 253 is skipped. Skipped
    // bytes can leave a round short, hence the loop.
    while (code.size() < kLetters) {
        for (const char ch : SecureRandom::Bytes(kLetters)) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < kLimit && code.size() < kLetters) {
                code += kAlphabet[c % kAlphabet.size()];
            }
        }
    }
    return code;
}

std::string TransferCode::Shown(std::string_view code) {
    return std::string(code.substr(0, kLetters / 2)) + "-" + std::string(code.substr(kLetters / 2));
}

std::optional<std::string> TransferCode::Normalize(std::string_view typed) {
    std::string code;
    for (const char ch : typed) {
        if (ch == ' ' || ch == '-') {
            continue;
        }
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        // A ninth letter is refused, not cut off; "ktma-qhew" passes as "KTMAQHEW".
        if (kAlphabet.find(upper) == std::string_view::npos || code.size() == kLetters) {
            return std::nullopt;
        }
        code += upper;
    }
    if (code.size() != kLetters) {
        return std::nullopt;
    }
    return code;
}

std::string TransferCode::Hash(std::string_view code) {
    return Sha256::Hex(Sha256::Of(code));
}

}  // namespace fry
