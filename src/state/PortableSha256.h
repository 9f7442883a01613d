#pragma once

#include <array>
#include <string_view>

namespace fry {

// SHA-256 (FIPS 180-4) in portable C++, for builds without OpenSSL (the browser).
class PortableSha256 {
  public:
    using Digest = std::array<unsigned char, 32>;
    static Digest Of(std::string_view bytes);
};

}  // namespace fry
