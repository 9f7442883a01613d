#include "state/SecureWipe.h"

#include <string.h>

namespace fry {

// Without OpenSSL, the C library's wipe that the optimiser must keep.
void SecureWipe::Clear(void* bytes, std::size_t size) {
    explicit_bzero(bytes, size);
}

}  // namespace fry
