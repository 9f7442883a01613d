/*
 * Fills a string with bytes from OpenSSL's generator, and throws rather than return a buffer the
 * generator failed to fill.
 */
#include "state/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace fry {

std::string SecureRandom::Bytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's secure random generator failed");
    }
    return out;
}

}  // namespace fry
