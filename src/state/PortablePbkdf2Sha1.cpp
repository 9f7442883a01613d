/*
 * Builds the key in 20-byte blocks, each the XOR of a chain of HMACs that starts from the salt and
 * the block number, and joins blocks until the requested length is reached.
 */
#include "state/PortablePbkdf2Sha1.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "state/HmacSha1.h"
#include "state/Sha1.h"

namespace fry {
namespace {

std::string_view View(const Sha1::Digest& d) {
    return {reinterpret_cast<const char*>(d.data()), d.size()};
}

}  // namespace

std::string PortablePbkdf2Sha1::Derive(std::string_view password, std::string_view salt, int iterations,
                                       std::size_t length) {
    if (iterations < 1) {
        throw std::invalid_argument("key derivation needs at least one iteration");
    }
    const HmacSha1 hmac(password);
    std::string key;
    key.reserve(length);
    for (std::uint32_t block = 1; key.size() < length; ++block) {
        std::string first(salt);
        // The block number follows the salt with its high byte first: block 1 appends 00 00 00 01.
        for (int shift = 24; shift >= 0; shift -= 8) {
            first.push_back(static_cast<char>((block >> shift) & 0xFFu));
        }
        Sha1::Digest u = hmac.Mac(first);
        Sha1::Digest t = u;
        for (int i = 1; i < iterations; ++i) {
            u = hmac.Mac(View(u));
            for (std::size_t j = 0; j < t.size(); ++j) {
                t[j] ^= u[j];
            }
        }
        // The last block is cut to fit: a length of 32 takes 20 bytes, then 12.
        key.append(View(t).substr(0, std::min(t.size(), length - key.size())));
    }
    return key;
}

}  // namespace fry
