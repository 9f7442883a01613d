#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/JsonGuard.h"

namespace fry {

// What a device keeps of its account on a game-services server: the server's address,
// the account, the device's id and secret, the display name last heard, and for each slot
// the version that the game on this device goes on from (the one it restored or last
// wrote): its writes name that version, so that the server can tell when another device
// wrote meanwhile. It lives in
// one small JSON file beside the save, readable by the player alone (mode 0600), written
// whole (AtomicFileWriter). The secret is never logged nor put in a URL.
struct CloudAccount {
    static constexpr const char* kFileName = "cloud-account.json";
    static constexpr JsonGuard::Limits kJsonLimits{"the cloud account", std::size_t{16} << 10, 64};

    std::string server;
    std::string accountId;
    std::string deviceId;
    std::string secret;
    std::string onlineId;
    std::map<std::string, std::int64_t> bases;

    std::string Authorization() const { return "Bearer " + deviceId + "." + secret; }

    // The account kept in `file`; nothing when there is none or it cannot be read (then
    // the reason is logged, without the file's contents).
    static std::optional<CloudAccount> Read(const std::string& file);
    // Throws std::runtime_error when the file cannot be written; the old one stays whole.
    void Write(const std::string& file) const;
    // Reads a server's answer that signs a device in ({"accountId", "deviceId", "secret",
    // "onlineId"}); nothing when it is not one.
    static std::optional<CloudAccount> FromAnswer(const std::string& server, const std::string& body);
};

}  // namespace fry
