#include <gtest/gtest.h>

#include <random>
#include <string>

#include "state/HmacSha1.h"
#include "state/Pbkdf2Sha1.h"
#include "state/PortablePbkdf2Sha1.h"
#include "state/Sha1.h"

namespace fry {
namespace {

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
        out.push_back(kDigits[static_cast<unsigned char>(c) & 0x0F]);
    }
    return out;
}

std::string Hex(const Sha1::Digest& d) {
    return Hex(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}

TEST(Sha1Test, KnownDigests) {
    EXPECT_EQ(Hex(Sha1::Of("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(Sha1::Of("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 56 bytes: the length no longer fits the first block's padding.
    EXPECT_EQ(Hex(Sha1::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // Fed in uneven pieces across block boundaries.
    Sha1 h;
    const std::string a(1000, 'a');
    for (int i = 0; i < 1000; ++i) {
        h.Update(std::string_view(a).substr(0, static_cast<std::size_t>(i % 7 == 0 ? 999 : 1)));
        h.Update(std::string_view(a).substr(0, i % 7 == 0 ? 1 : 999));
    }
    EXPECT_EQ(Hex(h.Finish()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");  // a million 'a'
}

// RFC 2202's answers: keys shorter than, and (hashed first) longer than a block, binary
// keys and messages, a message longer than a block.
TEST(HmacSha1Test, Rfc2202Answers) {
    struct Case {
        std::string key;
        std::string message;
        const char* mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18"
         "\x19",
         std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases) {
        const HmacSha1 hmac(c.key);
        EXPECT_EQ(Hex(hmac.Mac(c.message)), c.mac) << c.message;
        // The pads are kept, not used up: the same key gives the same answer again.
        EXPECT_EQ(Hex(hmac.Mac(c.message)), c.mac) << c.message;
    }
}

// RFC 6070's answers, from both the portable derivation and OpenSSL's, which the desktop
// game uses: the browser build's saves open on the desktop because the two agree.
TEST(PortablePbkdf2Sha1Test, Rfc6070Answers) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(PortablePbkdf2Sha1::Derive(c.password, c.salt, c.iterations, c.length)), c.key)
            << c.password << " " << c.iterations;
        EXPECT_EQ(Hex(Pbkdf2Sha1::Derive(c.password, c.salt, c.iterations, c.length)), c.key)
            << c.password << " " << c.iterations;
    }
}

TEST(PortablePbkdf2Sha1Test, AgreesWithOpenSsl) {
    std::mt19937 gen(6070);
    std::uniform_int_distribution<int> byte(0, 255);
    auto bytes = [&](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) {
            c = static_cast<char>(byte(gen));
        }
        return s;
    };
    // Passwords around and past the block size (a longer key is hashed first), salts of
    // every length the save uses and more, keys shorter and longer than one digest.
    for (const std::size_t passwordLength : {0u, 1u, 14u, 63u, 64u, 65u, 200u}) {
        for (const std::size_t saltLength : {0u, 32u, 55u, 56u, 64u}) {
            for (const std::size_t keyLength : {1u, 20u, 21u, 32u, 64u}) {
                const std::string password = bytes(passwordLength);
                const std::string salt = bytes(saltLength);
                const int iterations = 1 + static_cast<int>(passwordLength % 5) * 250;
                EXPECT_EQ(Hex(PortablePbkdf2Sha1::Derive(password, salt, iterations, keyLength)),
                          Hex(Pbkdf2Sha1::Derive(password, salt, iterations, keyLength)))
                    << passwordLength << " " << saltLength << " " << keyLength;
            }
        }
    }
}

TEST(PortablePbkdf2Sha1Test, RejectsNoIterations) {
    EXPECT_THROW(PortablePbkdf2Sha1::Derive("password", "salt", 0, 20), std::invalid_argument);
}

}  // namespace
}  // namespace fry
