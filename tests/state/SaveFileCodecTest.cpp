#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <openssl/evp.h>

#include "BuildSettings.h"
#include "StateTestData.h"
#include "core/Base64.h"
#include "state/MainSave.h"
#include "state/Pbkdf2Sha1.h"
#include "state/RecordDigest.h"
#include "state/RecordJson.h"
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
    // The record's digest rides as its last member: the SHA-256 of the text without it.
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(json.data(), json.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (const unsigned char b : digest) {
        hex += "0123456789abcdef"[b >> 4];
        hex += "0123456789abcdef"[b & 15];
    }
    const std::string stored = json.substr(0, json.size() - 1) + ",\"recordDigest\":\"" + hex + "\"}";
    EXPECT_EQ(*plain, Base64::Encode(stored));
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
    // A real record is some 2 KB in about a hundred values.
    std::string wide = "{\"m0\":0";
    for (int i = 1; i < 5000; ++i) {
        wide += ",\"m" + std::to_string(i) + "\":0";
    }
    wide += "}";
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
        {SaveFileCodec::Seal(wide, kPassword), kPassword,
         "not a record: the JSON holds more than 4096 values, more than a save may hold"},
        {SaveFileCodec::Seal("[\"" + std::string(270000, 'x') + "\"]", kPassword), kPassword,
         "not a record: the JSON text is 270004 bytes, more than a save may hold (262144)"},
        {std::string(600000, 'A'), kPassword, "the file is 600000 bytes, more than a save holds (524288)"},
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

// The cipher has no check of its own: without the digest a flipped bit of the IV turns
// into a changed letter of the record ("gold" becomes "go|d") that loads without a word.
// With it, every single-bit change of a good file either fails to open or gives the very
// same record (a change the Base64 reader ignores).
TEST(SaveFileCodec, EverySingleBitFlipIsCaughtOrHarmless) {
    const MainSave record = testing::FullRecord();
    const std::string json = RecordJson<MainSave>::ToText(record);
    const std::string file = SaveFileCodec::Seal(json, kPassword);
    const std::string bytes = *Base64::Decode(file);
    int caught = 0;
    int harmless = 0;
    // Every bit of salt, IV and ciphertext: the IV's flips reach the text one for one, the
    // others change the key or garble whole blocks or the padding.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            try {
                const MainSave back =
                    RecordJson<MainSave>::FromJson(SaveFileCodec::Open(Base64::Encode(flipped), kPassword));
                EXPECT_TRUE(back == record)
                    << "a flip of bit " << bit << " of byte " << at << " changed the record";
                ++harmless;
            } catch (const SaveFileError&) {
                ++caught;
            }
        }
    }
    EXPECT_EQ(caught + harmless, static_cast<int>(bytes.size()) * 8);
    EXPECT_EQ(harmless, 0);
}

TEST(SaveFileCodec, TheDigestMemberIsCheckedAndOlderFilesStillOpen) {
    const std::string json = R"({"gold":7.0,"shopName":"a"})";
    const std::string stored = RecordDigest::Append(json);
    EXPECT_EQ(RecordDigest::Verify(stored), json);
    // Sealing a text that carries a digest already (a decoded file, edited) renews it.
    std::string edited = stored;
    edited.replace(edited.find("7.0"), 3, "8.0");
    EXPECT_EQ(RecordDigest::Verify(RecordDigest::Append(edited)), R"({"gold":8.0,"shopName":"a"})");
    EXPECT_EQ(RecordDigest::Verify(RecordDigest::Append("{}")), "{}");
    EXPECT_EQ(RecordDigest::Append("{}").rfind("{\"recordDigest\":\"", 0), 0u);
    EXPECT_EQ(RecordDigest::Append("[1]"), "[1]");
    // A file of an older game, without the member, opens as before.
    EXPECT_EQ(SaveFileCodec::OpenText(Envelope(Base64::Encode(json), kPassword), kPassword), json);
    EXPECT_EQ(RecordDigest::Verify(R"({"shopName":"recordDigest"})"), R"({"shopName":"recordDigest"})");
    const struct {
        std::string text;
        std::string says;
    } bad[] = {
        {edited, "does not match its digest"},
        {stored.substr(0, stored.size() - 3) + "x\"}", "digest is damaged"},
        {R"({"recordDigest":"00","gold":1})", "digest is damaged"},
    };
    for (const auto& b : bad) {
        const std::string error = ErrorOf(Envelope(Base64::Encode(b.text), kPassword));
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
    }
}

}  // namespace
}  // namespace fry
