#pragma once

#include <cstddef>

namespace fry {

// Overwrites key material with zeros in a way the compiler may not leave out.
class SecureWipe {
  public:
    static void Clear(void* bytes, std::size_t size);
};

}  // namespace fry
