/*
 * Computes SHA-1 over input that may come in pieces of any size. Update compresses full 64-byte
 * blocks and buffers the remainder; Finish pads that remainder, reads the digest from the state
 * and resets the object for a new message.
 */
#include "state/Sha1.h"

#include <algorithm>
#include <cstring>

namespace fry {
namespace {
// `n` must be 1 to 31, since 0 would shift by the full 32 bits; the calls here use 1, 5 and 30.
constexpr std::uint32_t Rotl(std::uint32_t v, int n) {
    return (v << n) | (v >> (32 - n));
}
}  // namespace

Sha1::Sha1() {
    state_ = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
}

void Sha1::Compress(const unsigned char* block) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
        // Words are big-endian on any host: bytes 01 02 03 04 give 0x01020304.
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    std::uint32_t a = state_[0];
    std::uint32_t b = state_[1];
    std::uint32_t c = state_[2];
    std::uint32_t d = state_[3];
    std::uint32_t e = state_[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        // This needs the old values of all five variables, so it precedes the shifting. The sums
        // wrap modulo 2^32, as SHA-1 requires.
        const std::uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = t;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
}

void Sha1::Update(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    length_ += n;
    if (buffered_ > 0) {
        // With 60 bytes buffered and 10 new ones, 4 complete the block and the other 6 start the
        // next buffer.
        const std::size_t take = std::min(n, kBlockSize - buffered_);
        std::memcpy(buffer_.data() + buffered_, p, take);
        buffered_ += take;
        p += take;
        n -= take;
        if (buffered_ < kBlockSize) {
            return;
        }
        Compress(buffer_.data());
        buffered_ = 0;
    }
    for (; n >= kBlockSize; p += kBlockSize, n -= kBlockSize) {
        Compress(p);
    }
    std::memcpy(buffer_.data(), p, n);
    buffered_ = n;
}

Sha1::Digest Sha1::Finish() {
    // The length is taken before the padding goes through Update, which would count it as message.
    const std::uint64_t bits = length_ * 8;
    unsigned char pad[kBlockSize + 8] = {0x80};
    // The padding runs up to 8 bytes before a block's end. With 3 bytes buffered it is 53, and 3 +
    // 53 + 8 = 64; with 60 it is 60, and the total of 128 fills two blocks. The longest case, 56
    // buffered, needs 64 + 8 bytes, exactly the size of `pad`.
    const std::size_t padLength = (buffered_ < 56 ? 56 : 120) - buffered_;
    for (std::size_t i = 0; i < 8; ++i) {
        pad[padLength + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    }
    Update(std::string_view(reinterpret_cast<const char*>(pad), padLength + 8));
    Digest out{};
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        // Byte 5, for example, is state_[1] shifted right by 16, the second byte of the second
        // word.
        out[i] = static_cast<unsigned char>(state_[i / 4] >> (24 - 8 * (i % 4)));
    }
    *this = Sha1();
    return out;
}

Sha1::Digest Sha1::Of(std::string_view bytes) {
    Sha1 h;
    h.Update(bytes);
    return h.Finish();
}

}  // namespace fry
