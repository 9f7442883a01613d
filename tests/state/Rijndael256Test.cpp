/*
 * Checks the Rijndael cipher with 32-byte keys and 32-byte blocks, first on single blocks against
 * known answers, then in CBC mode for padding, chaining and the refusal of malformed input. AES
 * fixes the block at 16 bytes, so ordinary AES answers do not apply here. Keys, blocks and results
 * are written as hex and converted by the helpers at the top. The last test pins the key
 * derivation on its own, so a failure there can be told from one in the cipher.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/Pbkdf2Sha1.h"
#include "state/Rijndael256.h"

namespace fry {
namespace {

// Takes two digits at a time, so "2b7e" gives the bytes 2b and 7e. An odd digit at the end is
// dropped.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (char byte : bytes) {
        // Where plain char is signed, a byte such as 0xc6 is negative, and shifting it would give
        // a negative index into the digits.
        const auto c = static_cast<unsigned char>(byte);
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// The copy does not check the length: the input must not be longer than the array. A shorter one
// leaves zeros at the end, because the array starts zeroed.
template <class A>
A ArrayOf(const std::string& bytes) {
    A a{};
    std::copy(bytes.begin(), bytes.end(), a.begin());
    return a;
}

// Hex strings of 64 digits, 32 bytes each.
struct KnownAnswer {
    const char* key;
    const char* plaintext;
    const char* ciphertext;
};

TEST(Rijndael256, KnownAnswersBothWays) {
    const KnownAnswer cases[] = {
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d"},
        {"0000000000000000000000000000000000000000000000000000000000000000",
         "0000000000000000000000000000000000000000000000000000000000000000",
         "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
        {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
         "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
         "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const auto& c : cases) {
        const Rijndael256 cipher(ArrayOf<Rijndael256::Key>(FromHex(c.key)));
        const std::string pt = FromHex(c.plaintext);
        // The cipher writes through a bare pointer, so the output must already have room for a
        // full block.
        std::string ct(32, '\0');
        cipher.EncryptBlock(reinterpret_cast<const std::uint8_t*>(pt.data()),
                            reinterpret_cast<std::uint8_t*>(ct.data()));
        EXPECT_EQ(ToHex(ct), c.ciphertext) << "key " << c.key;
        // Decrypting what was just encrypted proves little alone, since two wrong halves could
        // undo each other. The comparison with the known ciphertext above rules that out.
        std::string back(32, '\0');
        cipher.DecryptBlock(reinterpret_cast<const std::uint8_t*>(ct.data()),
                            reinterpret_cast<std::uint8_t*>(back.data()));
        EXPECT_EQ(ToHex(back), c.plaintext) << "key " << c.key;
    }
}

TEST(Rijndael256, CbcPadsEveryLengthAndRoundTrips) {
    const auto key = ArrayOf<Rijndael256::Key>(
        FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"));
    const auto iv = ArrayOf<Rijndael256::Block>(
        FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    // The lengths sit around the block edges: 31 bytes take one byte of padding and stay at 32,
    // while 32 bytes take a whole extra block and become 64.
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u}) {
        std::string plaintext;
        for (std::size_t i = 0; i < length; ++i) {
            plaintext.push_back(static_cast<char>(i * 7));
        }
        const std::string ct = Rijndael256::EncryptCbc(key, iv, plaintext);
        // Padding is always added: 1 to 32 bytes.
        EXPECT_EQ(ct.size(), (length / 32 + 1) * 32) << length;
        const auto back = Rijndael256::DecryptCbc(key, iv, ct);
        // Stops the test here on failure, since reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, plaintext);
    }
}

TEST(Rijndael256, CbcChainsBlocks) {
    // Two equal plaintext blocks must not give equal ciphertext blocks.
    const Rijndael256::Key key{};
    const Rijndael256::Block iv{};
    // The 64 bytes become three blocks, the last of them padding; the two that hold equal text are
    // compared.
    const std::string ct = Rijndael256::EncryptCbc(key, iv, std::string(64, 'A'));
    EXPECT_NE(ct.substr(0, 32), ct.substr(32, 32));
    // The first block is the ECB encryption of plaintext xor IV (IV zero here).
    const Rijndael256 cipher(key);
    std::string block(32, '\0');
    const std::string pt(32, 'A');
    cipher.EncryptBlock(reinterpret_cast<const std::uint8_t*>(pt.data()),
                        reinterpret_cast<std::uint8_t*>(block.data()));
    EXPECT_EQ(ct.substr(0, 32), block);
}

TEST(Rijndael256, DecryptRejectsBadLengthsAndPadding) {
    const Rijndael256::Key key{};
    const Rijndael256::Block iv{};
    // Zero is a multiple of 32, yet empty input is refused: even an empty plaintext encrypts to
    // one block of padding.
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, "").has_value());
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, std::string(16, 'x')).has_value());
    EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, std::string(33, 'x')).has_value());

    // A block whose decryption ends in a byte 0 or above 32, or in mismatched pad bytes.
    const Rijndael256 cipher(key);
    // Each tail replaces the end of a block of 'p'. 0 and 0x21 (33) lie outside the pad lengths 1
    // to 32, and 01 02 claims two pad bytes of which the first is not 02. The zero byte is built
    // by count, because the literal "\0" would make an empty string.
    for (const std::string& tail : {std::string(1, '\0'), std::string(1, '\x21'), std::string("\x01\x02")}) {
        std::string plain(32, 'p');
        plain.replace(32 - tail.size(), tail.size(), tail);
        std::string ct(32, '\0');
        // EncryptBlock adds no padding, and with a zero IV one raw block equals one CBC block, so
        // DecryptCbc sees exactly the ending chosen above. EncryptCbc would append a valid pad and
        // hide it.
        cipher.EncryptBlock(reinterpret_cast<const std::uint8_t*>(plain.data()),
                            reinterpret_cast<std::uint8_t*>(ct.data()));
        EXPECT_FALSE(Rijndael256::DecryptCbc(key, iv, ct).has_value());
    }
    // A whole block of padding is valid and gives nothing.
    std::string full(32, '\x20');
    std::string ct(32, '\0');
    cipher.EncryptBlock(reinterpret_cast<const std::uint8_t*>(full.data()),
                        reinterpret_cast<std::uint8_t*>(ct.data()));
    const auto empty = Rijndael256::DecryptCbc(key, iv, ct);
    // An empty string is a good result and differs from no value, which means the input was
    // refused.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

// Twenty bytes are one SHA-1 output, so a single derived block is made. One iteration is just the
// first HMAC; the second case also covers feeding that result back in and combining the two by
// xor.
TEST(Pbkdf2Sha1, KnownAnswers) {
    EXPECT_EQ(ToHex(Pbkdf2Sha1::Derive("password", "salt", 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    // RFC 6070, two iterations.
    EXPECT_EQ(ToHex(Pbkdf2Sha1::Derive("password", "salt", 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

}  // namespace
}  // namespace fry
