/*
 * Turns a record's JSON text into the content of a save file and back. Seal adds the digest,
 * encodes, encrypts and encodes again; Unseal takes the same layers off from the outside in and
 * throws a SaveFileError at the first one that does not fit. Read then parses what is left, and
 * both OpenText and Open pass through it, so neither returns text that is not a JSON object.
 * Nothing is kept here between calls; the keys come from SaveKeyCache.
 */
#include "state/SaveFileCodec.h"

#include <algorithm>
#include <cstring>

#include "core/Base64.h"
#include "engine/JsonGuardError.h"
#include "state/RecordDigest.h"
#include "state/Rijndael256.h"
#include "state/SaveFileError.h"
#include "state/SaveKeyCache.h"
#include "state/SecureRandom.h"
#include "state/SecureWipe.h"

namespace fry {
namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string SaveFileCodec::Seal(std::string_view jsonText, std::string_view password) {
    SaveKeyCache::SealingKey sealing = SaveKeyCache::ForSealing(password);
    const std::string iv = SecureRandom::Bytes(kIvSize);
    Rijndael256::Block ivBlock{};
    std::memcpy(ivBlock.data(), iv.data(), ivBlock.size());
    const std::string ciphertext =
        Rijndael256::EncryptCbc(sealing.key, ivBlock, Base64::Encode(RecordDigest::Append(jsonText)));
    // The key is held here by value, so this wipes the local copy as soon as the cipher is done
    // with it.
    SecureWipe::Clear(sealing.key.data(), sealing.key.size());
    // Salt and IV go in front unencrypted and at fixed lengths, because Unseal needs both before
    // it can decrypt and finds them by offset alone.
    return Base64::Encode(sealing.salt + iv + ciphertext);
}

std::string SaveFileCodec::Unseal(std::string_view fileContent, std::string_view password) {
    // Checked before trimming and decoding, so surrounding white space counts towards the limit
    // too.
    if (fileContent.size() > kMaxFileBytes) {
        throw SaveFileError("the file is " + std::to_string(fileContent.size()) +
                            " bytes, more than a save holds (" + std::to_string(kMaxFileBytes) + ")");
    }
    while (!fileContent.empty() && IsWhite(fileContent.front())) {
        fileContent.remove_prefix(1);
    }
    while (!fileContent.empty() && IsWhite(fileContent.back())) {
        fileContent.remove_suffix(1);
    }
    const auto bytes = Base64::Decode(fileContent);
    if (!bytes) {
        throw SaveFileError("the file is not Base64 text");
    }
    // 32 + 32 + 32 = 96 bytes is the least Seal can yield, since the padding fills one block even
    // for an empty text. The check also keeps the substr and memcpy below within the data.
    if (bytes->size() < kSaltSize + kIvSize + Rijndael256::kBlockSize) {
        throw SaveFileError("the file is too short (" + std::to_string(bytes->size()) +
                            " bytes; a save holds at least " +
                            std::to_string(kSaltSize + kIvSize + Rijndael256::kBlockSize) + ")");
    }
    const std::string_view all(*bytes);
    const std::string_view salt = all.substr(0, kSaltSize);
    const std::string_view ciphertext = all.substr(kSaltSize + kIvSize);
    if (ciphertext.size() % Rijndael256::kBlockSize != 0) {
        throw SaveFileError("the encrypted part is not whole 32-byte blocks (" +
                            std::to_string(ciphertext.size()) + " bytes)");
    }
    Rijndael256::Block iv{};
    std::memcpy(iv.data(), all.data() + kSaltSize, iv.size());
    Rijndael256::Key key = SaveKeyCache::ForOpening(password, salt);
    const auto plaintext = Rijndael256::DecryptCbc(key, iv, ciphertext);
    SecureWipe::Clear(key.data(), key.size());
    // Padding can come out valid by chance under a wrong key, so passing here does not prove the
    // password; the Base64 and digest steps below test the result further.
    if (!plaintext) {
        throw SaveFileError("the file does not decrypt (wrong password, or not this game's cipher)");
    }
    auto json = Base64::Decode(*plaintext);
    if (!json) {
        throw SaveFileError("the decrypted content is not Base64 text (wrong password, or a damaged file)");
    }
    return RecordDigest::Verify(*json);
}

nlohmann::ordered_json SaveFileCodec::Read(std::string_view text) {
    nlohmann::ordered_json json;
    try {
        json = JsonGuard::Parse<nlohmann::ordered_json>(text, kJsonLimits);
    } catch (const JsonGuardError& e) {
        throw SaveFileError(std::string("the stored text is not a record: ") + e.what());
    }
    if (!json.is_object()) {
        throw SaveFileError(std::string("the stored JSON is not an object (it is ") + json.type_name() + ")");
    }
    return json;
}

std::string SaveFileCodec::OpenText(std::string_view fileContent, std::string_view password) {
    std::string text = Unseal(fileContent, password);
    // The parsed value is dropped: the call is made for its throw.
    Read(text);
    return text;
}

nlohmann::ordered_json SaveFileCodec::Open(std::string_view fileContent, std::string_view password) {
    return Read(Unseal(fileContent, password));
}

}  // namespace fry
