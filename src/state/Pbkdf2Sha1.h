#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fry {

// PBKDF2 (RFC 2898) with HMAC-SHA1, through OpenSSL. Bytes travel in strings.
class Pbkdf2Sha1 {
  public:
    static std::string Derive(std::string_view password, std::string_view salt, int iterations,
                              std::size_t length);
};

}  // namespace fry
