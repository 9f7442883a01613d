#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fry {

// PBKDF2 (RFC 8018) with HMAC-SHA1 (RFC 2104) on our own SHA-1, for builds without
// OpenSSL (the browser). It gives the same bytes as OpenSSL's, which the desktop uses.
class PortablePbkdf2Sha1 {
  public:
    // Throws std::invalid_argument for fewer than one iteration.
    static std::string Derive(std::string_view password, std::string_view salt, int iterations,
                              std::size_t length);
};

}  // namespace fry
