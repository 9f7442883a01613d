#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <openssl/evp.h>

#include "BuildSettings.h"
#include "core/Base64.h"
#include "state/Pbkdf2Sha1.h"
#include "state/Rijndael256.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

namespace fry {
namespace {

const std::string kPassword = build::kSavePassword;

// A file sealed by hand, with our cipher or with AES, around any plaintext bytes.
std::string Envelope(const std::string& plaintext, const std::string& password, bool aes = false) {
    const std::string salt(32, '\x11');
    const std::string iv(32, '\x22');
    const std::string derived = Pbkdf2Sha1::Derive(password, salt, 1000, 32);
    std::string ciphertext;
    if (aes) {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        ciphertext.resize(plaintext.size() + 16);
        int n1 = 0;
        int n2 = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(derived.data()),
                           reinterpret_cast<const unsigned char*>(iv.data()));
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(ciphertext.data()), &n1,
                          reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size()));
        EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(ciphertext.data()) + n1, &n2);
        EVP_CIPHER_CTX_free(ctx);
        ciphertext.resize(static_cast<std::size_t>(n1 + n2));
    } else {
        Rijndael256::Key key{};
        Rijndael256::Block ivBlock{};
        std::memcpy(key.data(), derived.data(), 32);
        std::memcpy(ivBlock.data(), iv.data(), 32);
        ciphertext = Rijndael256::EncryptCbc(key, ivBlock, plaintext);
    }
    return Base64::Encode(salt + iv + ciphertext);
}

std::string ErrorOf(const std::string& file, const std::string& password = kPassword) {
    try {
        SaveFileCodec::Open(file, password);
    } catch (const SaveFileError& e) {
        return e.what();
    }
    return "";
}

TEST(SaveFileCodec, SealsInTheStoredLayout) {
    const std::string json = R"({"gold":1500.0,"shopName":"\uce58\ud0a8"})";
    const std::string file = SaveFileCodec::Seal(json, kPassword);
    const auto bytes = Base64::Decode(file);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 96u);
    EXPECT_EQ((bytes->size() - 64) % 32, 0u);
    // The layout is exactly salt, IV, Rijndael-256-CBC of the Base64 of the JSON.
    Rijndael256::Key key{};
    Rijndael256::Block iv{};
    const std::string derived = Pbkdf2Sha1::Derive(kPassword, bytes->substr(0, 32), 1000, 32);
    std::memcpy(key.data(), derived.data(), 32);
    std::memcpy(iv.data(), bytes->data() + 32, 32);
    const auto plain = Rijndael256::DecryptCbc(key, iv, bytes->substr(64));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, Base64::Encode(json));
    EXPECT_EQ(SaveFileCodec::OpenText(file, kPassword), json);
}

TEST(SaveFileCodec, TwoSealsDifferButOpenTheSame) {
    const std::string json = R"({"a":1})";
    const std::string one = SaveFileCodec::Seal(json, kPassword);
    const std::string two = SaveFileCodec::Seal(json, kPassword);
    EXPECT_NE(one, two);
    // One salt for the session (its key is derived once), a fresh IV for every seal.
    EXPECT_EQ(Base64::Decode(one)->substr(0, 32), Base64::Decode(two)->substr(0, 32));
    EXPECT_NE(Base64::Decode(one)->substr(32, 32), Base64::Decode(two)->substr(32, 32));
    EXPECT_EQ(SaveFileCodec::Open(one, kPassword), SaveFileCodec::Open(two, kPassword));
}

TEST(SaveFileCodec, AnotherPasswordSealsUnderItsOwnSalt) {
    const std::string json = R"({"a":2})";
    const std::string mine = SaveFileCodec::Seal(json, kPassword);
    const std::string theirs = SaveFileCodec::Seal(json, "another-secret");
    const std::string mineAgain = SaveFileCodec::Seal(json, kPassword);
    EXPECT_NE(Base64::Decode(mine)->substr(0, 32), Base64::Decode(theirs)->substr(0, 32));
    EXPECT_EQ(SaveFileCodec::OpenText(theirs, "another-secret"), json);
    EXPECT_THROW(SaveFileCodec::Open(theirs, kPassword), SaveFileError);
    EXPECT_THROW(SaveFileCodec::Open(mineAgain, "another-secret"), SaveFileError);
    // Each file opens with its own salt's key, whichever salt the session seals with now.
    EXPECT_EQ(SaveFileCodec::OpenText(mine, kPassword), json);
    EXPECT_EQ(SaveFileCodec::OpenText(mineAgain, kPassword), json);
}

TEST(SaveFileCodec, OpensAHandMadeEnvelopeAndToleratesALineBreak) {
    const std::string file = Envelope(Base64::Encode(R"({"gold":5})"), kPassword);
    EXPECT_EQ(SaveFileCodec::Open(file + "\r\n", kPassword)["gold"], 5);
}

TEST(SaveFileCodec, RejectsEachKindOfBadFileWithItsReason) {
    const std::string good = SaveFileCodec::Seal(R"({"a":1,"b":"two blocks of ciphertext"})", kPassword);
    const std::string goodBytes = *Base64::Decode(good);
    const struct {
        std::string file;
        std::string password;
        std::string reason;
    } cases[] = {
        {"not base64 at all!", kPassword, "not Base64"},
        {"", kPassword, "too short"},
        {Base64::Encode(goodBytes.substr(0, 95)), kPassword, "too short"},
        {Base64::Encode(goodBytes + std::string(16, 'x')), kPassword, "whole 32-byte blocks"},
        {Base64::Encode(goodBytes.substr(0, goodBytes.size() - 1)), kPassword, "whole 32-byte blocks"},
        // AES has 16-byte blocks: 48 bytes of ciphertext are not whole 32-byte blocks...
        {Envelope(Base64::Encode(std::string(30, 'q')), kPassword, true), kPassword, "32-byte blocks"},
        {Envelope(Base64::Encode(R"({"a":1})"), "another-secret", false), kPassword, "wrong password"},
        {Envelope("not*base64", kPassword), kPassword, "not Base64"},
        {Envelope(Base64::Encode("{oops"), kPassword), kPassword, "not valid JSON"},
        {Envelope(Base64::Encode("[1,2]"), kPassword), kPassword, "not an object"},
        {good, "Wrong-Password", "wrong password"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.file, c.password);
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << "expected \"" << c.reason << "\", got \"" << error << "\"";
    }
    // ...and when AES output does come to whole 32-byte blocks, it still does not open.
    for (int length = 40; length < 56; ++length) {
        const std::string aes =
            Envelope(Base64::Encode(std::string(static_cast<std::size_t>(length), 'q')), kPassword, true);
        EXPECT_THROW(SaveFileCodec::Open(aes, kPassword), SaveFileError) << length;
    }
}

}  // namespace
}  // namespace fry
