/*
 * Computes keyed digests in two stages: the constructor feeds one padded key block into each of
 * two Sha1 states, and Mac finishes copies of them, so one object can serve many messages.
 */
#include "state/HmacSha1.h"

#include <algorithm>
#include <array>
#include <string>

namespace fry {

HmacSha1::HmacSha1(std::string_view key) {
    // Zero-filled, so a short key is padded with zeros; a key longer than the block is replaced by
    // its digest.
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

Sha1::Digest HmacSha1::Mac(std::string_view message) const {
    Sha1 inner = inner_;
    inner.Update(message);
    const Sha1::Digest d = inner.Finish();
    Sha1 outer = outer_;
    outer.Update(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
    return outer.Finish();
}

}  // namespace fry
