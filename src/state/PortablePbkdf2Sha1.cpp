#include "state/PortablePbkdf2Sha1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "state/Sha1.h"

namespace fry {
namespace {

// HMAC-SHA1 with the key's inner and outer pads hashed once, since every iteration of
// the derivation uses the same key.
class HmacSha1 {
  public:
    explicit HmacSha1(std::string_view key) {
        std::array<unsigned char, Sha1::kBlockSize> block{};
        if (key.size() > Sha1::kBlockSize) {
            const Sha1::Digest d = Sha1::Of(key);
            std::copy(d.begin(), d.end(), block.begin());
        } else {
            std::copy(key.begin(), key.end(), block.begin());
        }
        std::string pad(Sha1::kBlockSize, '\0');
        for (std::size_t i = 0; i < Sha1::kBlockSize; ++i) {
            pad[i] = static_cast<char>(block[i] ^ 0x36u);
        }
        inner_.Update(pad);
        for (std::size_t i = 0; i < Sha1::kBlockSize; ++i) {
            pad[i] = static_cast<char>(block[i] ^ 0x5cu);
        }
        outer_.Update(pad);
    }

    Sha1::Digest Mac(std::string_view message) const {
        Sha1 inner = inner_;
        inner.Update(message);
        const Sha1::Digest d = inner.Finish();
        Sha1 outer = outer_;
        outer.Update(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
        return outer.Finish();
    }

  private:
    Sha1 inner_;
    Sha1 outer_;
};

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
        key.append(View(t).substr(0, std::min(t.size(), length - key.size())));
    }
    return key;
}

}  // namespace fry
