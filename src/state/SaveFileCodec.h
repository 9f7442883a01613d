#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/JsonGuard.h"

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
    // A real record is some 2 KB of JSON in about a hundred values, and its file some 4 KB.
    static constexpr JsonGuard::Limits kJsonLimits{"a save", std::size_t{256} << 10, 4096};
    static constexpr std::size_t kMaxFileBytes = std::size_t{512} << 10;

    // The file content for a JSON text (which the caller has made pure ASCII).
    static std::string Seal(std::string_view jsonText, std::string_view password);
    // The JSON text stored in a file's content, as it was given to Seal: its digest is
    // checked and taken off (a text without one, from an older game, is taken as it is),
    // and it must be JSON within kJsonLimits. Surrounding white space (a line break an
    // editor added) is tolerated. Throws SaveFileError saying what failed.
    static std::string OpenText(std::string_view fileContent, std::string_view password);
    // OpenText, parsed; the stored JSON must be an object. Throws SaveFileError.
    static nlohmann::ordered_json Open(std::string_view fileContent, std::string_view password);

  private:
    // The stored text, its digest checked and taken off, not yet read as JSON.
    static std::string Unseal(std::string_view fileContent, std::string_view password);
    static nlohmann::ordered_json Read(std::string_view text);
};

}  // namespace fry
