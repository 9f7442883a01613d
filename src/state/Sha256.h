#pragma once

#include <array>
#include <string_view>

namespace fry {

// SHA-256 of some bytes: OpenSSL's on the desktop, the portable one in the browser.
class Sha256 {
  public:
    using Digest = std::array<unsigned char, 32>;
    // Throws std::runtime_error when the digest cannot be made.
    static Digest Of(std::string_view bytes);
};

}  // namespace fry
