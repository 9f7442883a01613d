/*
 * Turns a password and salt into a key of the requested length with a single OpenSSL call, and
 * reports a failure of that call as an exception.
 */
#include "state/Pbkdf2Sha1.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace fry {

std::string Pbkdf2Sha1::Derive(std::string_view password, std::string_view salt, int iterations,
                               std::size_t length) {
    std::string key(length, '\0');
    // OpenSSL returns 1 on success, so any other result throws before key can be returned.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw std::runtime_error("key derivation failed");
    }
    return key;
}

}  // namespace fry
