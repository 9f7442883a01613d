#pragma once

#include <string_view>

#include "state/Sha1.h"

namespace fry {

// HMAC-SHA1 (RFC 2104) with the key's inner and outer pads hashed once, since every
// iteration of the key derivation uses the same key.
class HmacSha1 {
  public:
    explicit HmacSha1(std::string_view key);

    Sha1::Digest Mac(std::string_view message) const;

  private:
    Sha1 inner_;
    Sha1 outer_;
};

}  // namespace fry
