/*
 * Keeps one salt with its derived key for the running program, in a single Session behind a mutex.
 * ForSealing fills the session and replaces its contents when the password changes; ForOpening
 * looks there first but does not alter it. Both return copies, which the caller has to wipe.
 */
#include "state/SaveKeyCache.h"

#include <cstring>
#include <mutex>

#include "state/Pbkdf2Sha1.h"
#include "state/SaveFileCodec.h"
#include "state/SecureRandom.h"
#include "state/SecureWipe.h"

namespace fry {
namespace {

// The session's key, wiped when the program ends.
struct Session {
    std::mutex mutex;
    bool ready = false;
    std::string password;
    SaveKeyCache::SealingKey sealing;

    ~Session() {
        SecureWipe::Clear(sealing.key.data(), sealing.key.size());
        SecureWipe::Clear(password.data(), password.size());
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

}  // namespace

Rijndael256::Key SaveKeyCache::Derive(std::string_view password, std::string_view salt) {
    std::string derived =
        Pbkdf2Sha1::Derive(password, salt, SaveFileCodec::kIterations, Rijndael256::kKeySize);
    Rijndael256::Key key{};
    std::memcpy(key.data(), derived.data(), key.size());
    SecureWipe::Clear(derived.data(), derived.size());
    return key;
}

SaveKeyCache::SealingKey SaveKeyCache::ForSealing(std::string_view password) {
    Session& s = TheSession();
    std::lock_guard lock(s.mutex);
    if (!s.ready || s.password != password) {
        // The random draw and the derivation can both throw. Building in a local leaves the
        // session's salt, key and password matching each other if they do.
        SealingKey fresh;
        fresh.salt = SecureRandom::Bytes(SaveFileCodec::kSaltSize);
        fresh.key = Derive(password, fresh.salt);
        SecureWipe::Clear(s.sealing.key.data(), s.sealing.key.size());
        s.sealing = std::move(fresh);
        s.password.assign(password);
        s.ready = true;
    }
    return s.sealing;
}

Rijndael256::Key SaveKeyCache::ForOpening(std::string_view password, std::string_view salt) {
    {
        // The lock ends with this block, so deriving a key for another salt does not hold up a
        // thread that is sealing.
        Session& s = TheSession();
        std::lock_guard lock(s.mutex);
        if (s.ready && s.password == password && s.sealing.salt == salt) {
            return s.sealing.key;
        }
    }
    return Derive(password, salt);
}

}  // namespace fry
