#pragma once

#include <string>
#include <string_view>

#include "state/Rijndael256.h"

namespace fry {

// The keys of the save files. PBKDF2 is slow by design (1000 rounds of HMAC-SHA1, about
// half a millisecond), and the game saves every ten seconds: so a session seals all its
// saves under one salt, drawn at its first seal, whose key is derived once and kept for
// the rest of the session. Each seal still draws its own IV, so no two files are alike.
// Opening a file sealed in this session reuses the key too; any other salt is derived as
// it comes. Safe to use from several threads.
class SaveKeyCache {
  public:
    struct SealingKey {
        std::string salt;
        Rijndael256::Key key{};
    };

    // The session's salt and its key under `password` (a new salt when the password is
    // not the one the session sealed with so far). Throws std::runtime_error when the
    // random generator or the derivation fails.
    static SealingKey ForSealing(std::string_view password);
    // The key of a file's salt under `password`.
    static Rijndael256::Key ForOpening(std::string_view password, std::string_view salt);

    // Derives afresh, without the cache.
    static Rijndael256::Key Derive(std::string_view password, std::string_view salt);
};

}  // namespace fry
