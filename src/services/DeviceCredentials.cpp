/*
 * Makes random device credentials, hashes their secret for storage, and checks or parses what a
 * request brings back. FromAuthorization accepts exactly the form that Authorization writes, and
 * Matches compares a secret with a stored hash.
 */
#include "services/DeviceCredentials.h"

#include <algorithm>

#include "state/SecureRandom.h"
#include "state/Sha256.h"

namespace fry {
namespace {

// Two digits per byte, the high half first: 0xAF becomes "af". Callers therefore ask for half as
// many bytes as digits.
std::string RandomHex(std::size_t bytes) {
    const std::string random = SecureRandom::Bytes(bytes);
    std::string hex;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const char ch : random) {
        // Where char is signed, 0xAF would be negative and c >> 4 would index before kDigits.
        const auto c = static_cast<unsigned char>(ch);
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

bool IsLowerHex(std::string_view text, std::size_t size) {
    return text.size() == size && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

DeviceCredentials DeviceCredentials::Make() {
    return DeviceCredentials{RandomHex(kIdHexDigits / 2), RandomHex(kSecretHexDigits / 2)};
}

std::string DeviceCredentials::MakeId() {
    return RandomHex(kIdHexDigits / 2);
}

std::string DeviceCredentials::HashSecret(std::string_view secret) {
    return Sha256::Hex(Sha256::Of(secret));
}

bool DeviceCredentials::Matches(std::string_view secret, std::string_view hash) {
    const std::string made = HashSecret(secret);
    if (made.size() != hash.size()) {
        return false;
    }
    // Differing bits are gathered over the whole length, so the time taken does not tell where the
    // first mismatch is.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        difference = static_cast<unsigned char>(difference | (made[i] ^ hash[i]));
    }
    return difference == 0;
}

std::optional<DeviceCredentials> DeviceCredentials::FromAuthorization(std::string_view header) {
    constexpr std::string_view kScheme = "Bearer ";
    if (header.substr(0, kScheme.size()) != kScheme) {
        return std::nullopt;
    }
    header.remove_prefix(kScheme.size());
    // The first dot splits the two; a second one would land in the secret and fail the digit
    // check.
    const auto dot = header.find('.');
    if (dot == std::string_view::npos || !IsLowerHex(header.substr(0, dot), kIdHexDigits) ||
        !IsLowerHex(header.substr(dot + 1), kSecretHexDigits)) {
        return std::nullopt;
    }
    return DeviceCredentials{std::string(header.substr(0, dot)), std::string(header.substr(dot + 1))};
}

}  // namespace fry
