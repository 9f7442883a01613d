#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fry {

// The sealed form of a save file. The file is one line of ASCII: the Base64 of
//   salt (32 bytes) || IV (32 bytes) || ciphertext
// where the key is PBKDF2-HMAC-SHA1(password, salt, 1000 iterations, 32 bytes) and the
// ciphertext is Rijndael-256-CBC with PKCS#7 over the UTF-8 bytes of the Base64 of the
// record's pure-ASCII JSON text, which carries its own digest as its last member (see
// RecordDigest). The IV is new for every seal; the salt is new for every session of the
// program (see SaveKeyCache).
class SaveFileCodec {
  public:
    static constexpr std::size_t kSaltSize = 32;
    static constexpr std::size_t kIvSize = 32;
    static constexpr int kIterations = 1000;

    // The file content for a JSON text (which the caller has made pure ASCII).
    static std::string Seal(std::string_view jsonText, std::string_view password);
    // The JSON text stored in a file's content, as it was given to Seal: its digest is
    // checked and taken off (a text without one, from an older game, is taken as it is).
    // Surrounding white space (a line break an editor added) is tolerated. Throws
    // SaveFileError saying what failed.
    static std::string OpenText(std::string_view fileContent, std::string_view password);
    // OpenText, parsed; the stored JSON must be an object. Throws SaveFileError.
    static nlohmann::ordered_json Open(std::string_view fileContent, std::string_view password);
};

}  // namespace fry
