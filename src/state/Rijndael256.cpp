/*
 * Encrypts and decrypts 32-byte blocks through lookup tables computed at compile time, and chains
 * the blocks in CBC mode over whole strings. The constructor expands the key into two schedules,
 * one for each direction, which the block functions only read, so one object serves many blocks.
 * EncryptCbc and DecryptCbc each build such an object per call, and its destructor clears the
 * schedules. A block is held as eight 32-bit columns: an inner round does four table lookups and a
 * key XOR per column, while the last round has no column mixing and uses the plain substitution
 * tables.
 */
#include "state/Rijndael256.h"

#include <cstring>

#include "state/SecureWipe.h"

namespace fry {
namespace {

// Bytes of a column are packed little-endian: row 0 in the low byte.
constexpr std::uint32_t Rotl(std::uint32_t w, int n) {
    // n must stay within 1 to 31, because a shift by 32 is undefined; MakeTables therefore handles
    // row 0 without calling this.
    return (w << n) | (w >> (32 - n));
}

// Doubles x in GF(2^8). When the top bit falls out, the XOR with 0x1B reduces the result back to a
// byte: 0x80 becomes 0x1B, while 0x40 simply becomes 0x80.
constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1B : 0x00));
}

// Adds up, by XOR, the doublings of a that the set bits of b select: for b = 3 the result is a ^
// XTime(a).
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t r = 0;
    while (b != 0) {
        if ((b & 1) != 0) {
            r ^= a;
        }
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    std::array<std::array<std::uint32_t, 256>, 4> encrypt{};
    std::array<std::array<std::uint32_t, 256>, 4> decrypt{};
};

constexpr Tables MakeTables() {
    Tables t;
    // The S-box: multiplicative inverse in GF(2^8) (through powers of the generator 3),
    // then the affine map.
    std::array<std::uint8_t, 256> power{};
    std::array<std::uint8_t, 256> logarithm{};
    std::uint8_t p = 1;
    for (int i = 0; i < 255; ++i) {
        power[static_cast<std::size_t>(i)] = p;
        logarithm[p] = static_cast<std::uint8_t>(i);
        // p ^ XTime(p) is p times 3. The sequence 1, 3, 5, 15 and so on meets all 255 nonzero
        // bytes before it repeats, so logarithm is filled for each nonzero x.
        p = static_cast<std::uint8_t>(p ^ XTime(p));
    }
    for (int x = 0; x < 256; ++x) {
        // The exponents of a value and its inverse add up to 255. For x = 1 the logarithm is 0,
        // and the % 255 brings index 255, which the loop above never fills, back to 0. Zero has no
        // inverse and stands for itself.
        const std::uint8_t inverse =
            x == 0 ? 0
                   : power[static_cast<std::size_t>((255 - logarithm[static_cast<std::size_t>(x)]) % 255)];
        std::uint8_t s = inverse;
        std::uint8_t r = inverse;
        // r passes through the left rotations by 1, 2, 3 and 4 bits, and s collects them all. For
        // x = 0 nothing is collected, so sbox[0] is 0x63.
        for (int i = 0; i < 4; ++i) {
            r = static_cast<std::uint8_t>((r << 1) | (r >> 7));
            s ^= r;
        }
        s ^= 0x63;
        t.sbox[static_cast<std::size_t>(x)] = s;
        t.inverseSbox[s] = static_cast<std::uint8_t>(x);
    }
    // This needs a second loop: inverseSbox is filled in the order of the S-box outputs, so it is
    // complete only after the first loop ends.
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = t.sbox[static_cast<std::size_t>(x)];
        const std::uint8_t v = t.inverseSbox[static_cast<std::size_t>(x)];
        // MixColumns takes row 0 of a column to (2s, s, s, 3s); the other rows are rotations.
        const std::uint32_t e = static_cast<std::uint32_t>(Mul(s, 2)) | (static_cast<std::uint32_t>(s) << 8) |
                                (static_cast<std::uint32_t>(s) << 16) |
                                (static_cast<std::uint32_t>(Mul(s, 3)) << 24);
        // InvMixColumns: (14v, 9v, 13v, 11v).
        const std::uint32_t d =
            static_cast<std::uint32_t>(Mul(v, 14)) | (static_cast<std::uint32_t>(Mul(v, 9)) << 8) |
            (static_cast<std::uint32_t>(Mul(v, 13)) << 16) | (static_cast<std::uint32_t>(Mul(v, 11)) << 24);
        for (int r = 0; r < 4; ++r) {
            t.encrypt[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = r == 0 ? e : Rotl(e, 8 * r);
            t.decrypt[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = r == 0 ? d : Rotl(d, 8 * r);
        }
    }
    return t;
}

constexpr Tables kT = MakeTables();

// Row shifts of the 8-column block: rows 1, 2 and 3 move by 1, 3 and 4 columns.
constexpr int kShift1 = 1;
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;

// Assembling the word byte by byte makes the result independent of the machine's byte order and of
// the pointer's alignment.
std::uint32_t Load(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Store(std::uint32_t w, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
    p[2] = static_cast<std::uint8_t>(w >> 16);
    p[3] = static_cast<std::uint8_t>(w >> 24);
}

std::uint32_t SubWord(std::uint32_t w) {
    return static_cast<std::uint32_t>(kT.sbox[w & 0xFF]) |
           (static_cast<std::uint32_t>(kT.sbox[(w >> 8) & 0xFF]) << 8) |
           (static_cast<std::uint32_t>(kT.sbox[(w >> 16) & 0xFF]) << 16) |
           (static_cast<std::uint32_t>(kT.sbox[w >> 24]) << 24);
}

std::uint32_t InvMixWord(std::uint32_t w) {
    // The decrypt tables hold InvMixColumns of InvSubBytes; undo the substitution first.
    return kT.decrypt[0][kT.sbox[w & 0xFF]] ^ kT.decrypt[1][kT.sbox[(w >> 8) & 0xFF]] ^
           kT.decrypt[2][kT.sbox[(w >> 16) & 0xFF]] ^ kT.decrypt[3][kT.sbox[w >> 24]];
}

}  // namespace

// The first 8 words of the schedule are the key itself. Each of the other 112 is the word 8 places
// back XORed with the previous word, which is transformed first at every fourth position.
Rijndael256::Rijndael256(const Key& key) {
    constexpr int nk = 8;
    constexpr int total = kColumns * (kRounds + 1);
    for (int i = 0; i < nk; ++i) {
        encryptKeys_[static_cast<std::size_t>(i)] = Load(key.data() + 4 * i);
    }
    std::uint8_t rcon = 1;
    for (int i = nk; i < total; ++i) {
        std::uint32_t temp = encryptKeys_[static_cast<std::size_t>(i - 1)];
        if (i % nk == 0) {
            // With row 0 in the low byte, a left rotation by 24 moves row 1 into row 0, and rcon
            // then changes row 0 only.
            temp = SubWord(Rotl(temp, 24)) ^ rcon;
            rcon = XTime(rcon);
        } else if (i % nk == 4) {
            temp = SubWord(temp);
        }
        encryptKeys_[static_cast<std::size_t>(i)] = encryptKeys_[static_cast<std::size_t>(i - nk)] ^ temp;
    }
    // The equivalent inverse cipher: round keys in reverse order, the inner ones passed
    // through InvMixColumns.
    for (int round = 0; round <= kRounds; ++round) {
        for (int c = 0; c < kColumns; ++c) {
            const std::uint32_t w = encryptKeys_[static_cast<std::size_t>((kRounds - round) * kColumns + c)];
            // InvMixColumns is linear, so passing the inner keys through it lets DecryptBlock XOR
            // them in after its table lookups, just as EncryptBlock does. The first and last keys
            // meet no mixing and are copied as they are.
            decryptKeys_[static_cast<std::size_t>(round * kColumns + c)] =
                (round == 0 || round == kRounds) ? w : InvMixWord(w);
        }
    }
}

Rijndael256::~Rijndael256() {
    SecureWipe::Clear(encryptKeys_.data(), sizeof encryptKeys_);
    SecureWipe::Clear(decryptKeys_.data(), sizeof decryptKeys_);
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[kColumns];
    std::uint32_t t[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        // The whole input is loaded before anything is stored, so in and out may be the same
        // buffer.
        s[c] = Load(in + 4 * c) ^ encryptKeys_[static_cast<std::size_t>(c)];
    }
    const std::uint32_t* rk = encryptKeys_.data() + kColumns;
    for (int round = 1; round < kRounds; ++round, rk += kColumns) {
#pragma GCC unroll 8
        for (int c = 0; c < kColumns; ++c) {
            // Each row is fetched from the column that the row shift brings here. For c = 7, rows
            // 0 to 3 come from columns 7, 0, 2 and 3.
            t[c] = kT.encrypt[0][s[c] & 0xFF] ^ kT.encrypt[1][(s[(c + kShift1) % kColumns] >> 8) & 0xFF] ^
                   kT.encrypt[2][(s[(c + kShift2) % kColumns] >> 16) & 0xFF] ^
                   kT.encrypt[3][s[(c + kShift3) % kColumns] >> 24] ^ rk[c];
        }
        // The new columns are gathered in t because the old ones are still being read until the
        // round ends.
        std::memcpy(s, t, sizeof s);
    }
    // By now rk has advanced to the last 8 words of the schedule.
    for (int c = 0; c < kColumns; ++c) {
        const std::uint32_t w =
            static_cast<std::uint32_t>(kT.sbox[s[c] & 0xFF]) |
            (static_cast<std::uint32_t>(kT.sbox[(s[(c + kShift1) % kColumns] >> 8) & 0xFF]) << 8) |
            (static_cast<std::uint32_t>(kT.sbox[(s[(c + kShift2) % kColumns] >> 16) & 0xFF]) << 16) |
            (static_cast<std::uint32_t>(kT.sbox[s[(c + kShift3) % kColumns] >> 24]) << 24);
        Store(w ^ rk[c], out + 4 * c);
    }
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[kColumns];
    std::uint32_t t[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        s[c] = Load(in + 4 * c) ^ decryptKeys_[static_cast<std::size_t>(c)];
    }
    const std::uint32_t* rk = decryptKeys_.data() + kColumns;
    for (int round = 1; round < kRounds; ++round, rk += kColumns) {
#pragma GCC unroll 8
        for (int c = 0; c < kColumns; ++c) {
            // The shifts run the other way here, and adding kColumns keeps the index from going
            // negative. For c = 0, rows 1 to 3 come from columns 7, 5 and 4.
            t[c] = kT.decrypt[0][s[c] & 0xFF] ^
                   kT.decrypt[1][(s[(c + kColumns - kShift1) % kColumns] >> 8) & 0xFF] ^
                   kT.decrypt[2][(s[(c + kColumns - kShift2) % kColumns] >> 16) & 0xFF] ^
                   kT.decrypt[3][s[(c + kColumns - kShift3) % kColumns] >> 24] ^ rk[c];
        }
        std::memcpy(s, t, sizeof s);
    }
    for (int c = 0; c < kColumns; ++c) {
        const std::uint32_t w =
            static_cast<std::uint32_t>(kT.inverseSbox[s[c] & 0xFF]) |
            (static_cast<std::uint32_t>(kT.inverseSbox[(s[(c + kColumns - kShift1) % kColumns] >> 8) & 0xFF])
             << 8) |
            (static_cast<std::uint32_t>(kT.inverseSbox[(s[(c + kColumns - kShift2) % kColumns] >> 16) & 0xFF])
             << 16) |
            (static_cast<std::uint32_t>(kT.inverseSbox[s[(c + kColumns - kShift3) % kColumns] >> 24]) << 24);
        Store(w ^ rk[c], out + 4 * c);
    }
}

std::string Rijndael256::EncryptCbc(const Key& key, const Block& iv, std::string_view plaintext) {
    const Rijndael256 cipher(key);
    // A plaintext of 30 bytes gets 2 bytes of padding, and one of 32 bytes gets a whole extra
    // block. The last byte of the output's final block is thus always padding, which DecryptCbc
    // relies on.
    const std::size_t pad = kBlockSize - plaintext.size() % kBlockSize;
    std::string out(plaintext.size() + pad, '\0');
    std::uint8_t chain[kBlockSize];
    std::memcpy(chain, iv.data(), kBlockSize);
    std::uint8_t block[kBlockSize];
    for (std::size_t offset = 0; offset < out.size(); offset += kBlockSize) {
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            const std::size_t at = offset + i;
            const auto p = at < plaintext.size() ? static_cast<std::uint8_t>(plaintext[at])
                                                 : static_cast<std::uint8_t>(pad);
            block[i] = p ^ chain[i];
        }
        // The ciphertext goes straight into chain, ready to be XORed into the next block.
        cipher.EncryptBlock(block, chain);
        std::memcpy(out.data() + offset, chain, kBlockSize);
    }
    return out;
}

std::optional<std::string> Rijndael256::DecryptCbc(const Key& key, const Block& iv,
                                                   std::string_view ciphertext) {
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    const Rijndael256 cipher(key);
    std::string out(ciphertext.size(), '\0');
    const auto* in = reinterpret_cast<const std::uint8_t*>(ciphertext.data());
    auto* plain = reinterpret_cast<std::uint8_t*>(out.data());
    // chain points at the previous ciphertext block without copying it, which works because the
    // plaintext is written to a separate string.
    const std::uint8_t* chain = iv.data();
    for (std::size_t offset = 0; offset < ciphertext.size(); offset += kBlockSize) {
        cipher.DecryptBlock(in + offset, plain + offset);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            plain[offset + i] ^= chain[i];
        }
        chain = in + offset;
    }
    // The last byte gives the padding length. Checking its range first keeps the subtractions
    // below from going under zero, since out holds at least 32 bytes.
    const std::uint8_t pad = plain[out.size() - 1];
    if (pad == 0 || pad > kBlockSize) {
        return std::nullopt;
    }
    // Differences are collected over all the padding bytes, so the loop does not stop at the first
    // mismatch.
    std::uint8_t diff = 0;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
        diff |= static_cast<std::uint8_t>(plain[i] ^ pad);
    }
    if (diff != 0) {
        return std::nullopt;
    }
    // A block made only of padding leaves an empty string, which is a valid result and distinct
    // from nullopt.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace fry
