/*
 * Passes the range to OPENSSL_cleanse, which overwrites it in place.
 */
#include "state/SecureWipe.h"

#include <openssl/crypto.h>

namespace fry {

void SecureWipe::Clear(void* bytes, std::size_t size) {
    OPENSSL_cleanse(bytes, size);
}

}  // namespace fry
