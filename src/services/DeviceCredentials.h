#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fry {

// What a device keeps to prove it belongs to an account: a random device id and a
// 256-bit secret, both as lowercase hexadecimal. The server keeps only the secret's hash.
// Requests carry them as "Authorization: Bearer <device id>.<secret>", never in a URL.
struct DeviceCredentials {
    static constexpr std::size_t kIdHexDigits = 32;
    static constexpr std::size_t kSecretHexDigits = 64;

    std::string deviceId;
    std::string secret;

    // Fresh random ones. Throws std::runtime_error when the system's generator fails.
    static DeviceCredentials Make();
    // A random id of the same form, for accounts.
    static std::string MakeId();
    // The SHA-256 of the secret, hexadecimal.
    static std::string HashSecret(std::string_view secret);
    // Whether the secret's hash is `hash`, comparing in constant time.
    static bool Matches(std::string_view secret, std::string_view hash);

    // The header value, and back: nothing when it is not of that form.
    std::string Authorization() const { return "Bearer " + deviceId + "." + secret; }
    static std::optional<DeviceCredentials> FromAuthorization(std::string_view header);
};

}  // namespace fry
