/*
 * Hashes the bytes in one OpenSSL call and throws unless it reports success and a full 32-byte
 * digest, so no caller receives a partial result.
 */
#include "state/Sha256.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace fry {

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("the SHA-256 digest cannot be made");
    }
    return digest;
}

}  // namespace fry
