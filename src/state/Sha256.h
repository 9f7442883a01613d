#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace fry {

// SHA-256 of some bytes: OpenSSL's on the desktop, the portable one in the browser.
class Sha256 {
  public:
    using Digest = std::array<unsigned char, 32>;
    // Throws std::runtime_error when the digest cannot be made.
    static Digest Of(std::string_view bytes);

    // The first `bytes` bytes of a digest as lowercase hexadecimal, two digits a byte.
    // Inline: the browser build has its own Of but shares this.
    static std::string Hex(const Digest& digest, std::size_t bytes = std::tuple_size_v<Digest>) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (std::size_t i = 0; i < bytes && i < digest.size(); ++i) {
            hex += kDigits[digest[i] >> 4];
            hex += kDigits[digest[i] & 15];
        }
        return hex;
    }
};

}  // namespace fry
