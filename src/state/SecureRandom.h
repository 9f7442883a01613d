#pragma once

#include <cstddef>
#include <string>

namespace fry {

// Bytes from OpenSSL's cryptographic generator (for salts and IVs).
class SecureRandom {
  public:
    // Throws std::runtime_error when the generator cannot deliver.
    static std::string Bytes(std::size_t count);
};

}  // namespace fry
