/*
 * Turns a cloud account into JSON and back, for the local file and for a server's answer. Read and
 * FromAnswer both parse under kJsonLimits and pass the object to FromJson, which checks the
 * fields; they differ in where the server comes from. Failed checks give an empty optional, so
 * callers never receive a half-filled account.
 */
#include "online/CloudAccount.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/JsonGuardError.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace {

// Upper-case digits fail as well: "ab" passes for size 2, "AB" and "abc" do not.
bool IsHex(const std::string& text, std::size_t size) {
    return text.size() == size && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<CloudAccount> FromJson(const nlohmann::json& json, const std::string& server) {
    const auto text = [&](const char* name) -> std::optional<std::string> {
        const auto it = json.find(name);
        return it != json.end() && it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
    };
    const auto accountId = text("accountId");
    const auto deviceId = text("deviceId");
    const auto secret = text("secret");
    const auto onlineId = text("onlineId");
    // These three fields are required, whereas a missing onlineId becomes an empty string.
    if (!accountId || !deviceId || !secret || !IsHex(*deviceId, 32) || !IsHex(*secret, 64)) {
        return std::nullopt;
    }
    CloudAccount account{server, *accountId, *deviceId, *secret, onlineId.value_or(""), {}};
    if (const auto bases = json.find("bases"); bases != json.end() && bases->is_object()) {
        for (const auto& [slot, version] : bases->items()) {
            // An entry that is not a whole number of at least 0 is skipped by itself; the account
            // and its other entries remain.
            if (version.is_number_integer() && version.get<std::int64_t>() >= 0) {
                account.bases[slot] = version.get<std::int64_t>();
            }
        }
    }
    return account;
}

}  // namespace

std::optional<CloudAccount> CloudAccount::Read(const std::string& file) {
    std::error_code ec;
    // With the error code the check does not throw. A missing file returns without a warning,
    // unlike an unreadable one.
    if (!std::filesystem::exists(file, ec)) {
        return std::nullopt;
    }
    try {
        const auto json = JsonGuard::Parse(WholeFile::Read(file, kJsonLimits.maxBytes), kJsonLimits);
        // The file must name its own server; a missing, non-text or empty one rejects the whole
        // account.
        const auto server = json.is_object() && json.contains("server") && json["server"].is_string()
                                ? json["server"].get<std::string>()
                                : std::string();
        auto account = json.is_object() ? FromJson(json, server) : std::nullopt;
        if (!account || server.empty()) {
            Log::Warning("Cloud save: " + file + " is not a cloud account; signing in anew");
        }
        return account && !server.empty() ? account : std::nullopt;
    } catch (const std::exception& e) {
        Log::Warning("Cloud save: cannot read " + file + ": " + e.what());
        return std::nullopt;
    }
}

void CloudAccount::Write(const std::string& file) const {
    // Read and FromJson look these keys up by name, so a renamed key must change there too.
    const nlohmann::json json{{"server", server}, {"accountId", accountId}, {"deviceId", deviceId},
                              {"secret", secret}, {"onlineId", onlineId},   {"bases", bases}};
    // AtomicFileWriter makes its file with mkstemp, which gives the owner alone access.
    AtomicFileWriter::Write(file, json.dump(2) + "\n");
}

// The server is the caller's, and a "server" field in the body is ignored.
std::optional<CloudAccount> CloudAccount::FromAnswer(const std::string& server, const std::string& body) {
    try {
        const auto json = JsonGuard::Parse(body, kJsonLimits);
        return json.is_object() ? FromJson(json, server) : std::nullopt;
    } catch (const JsonGuardError&) {
        return std::nullopt;
    }
}

}  // namespace fry
