#include "state/Pbkdf2Sha1.h"

#include "state/PortablePbkdf2Sha1.h"

namespace fry {

// The browser has no OpenSSL, and its own PBKDF2 (WebCrypto) only answers asynchronously,
// later than a save must be sealed: the portable derivation gives the same bytes at once.
std::string Pbkdf2Sha1::Derive(std::string_view password, std::string_view salt, int iterations,
                               std::size_t length) {
    return PortablePbkdf2Sha1::Derive(password, salt, iterations, length);
}

}  // namespace fry
