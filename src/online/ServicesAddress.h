#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fry {

// The address of a game-services server as a player or deployer gives it: https://host[:port]
// with an optional path, or plain http only to this machine (127.0.0.1, [::1], localhost),
// where nothing crosses a network. No user name or password in it, no query or fragment.
class ServicesAddress {
  public:
    // The address without a trailing slash, or nothing with `why` saying what is wrong.
    static std::optional<std::string> Read(std::string_view url, std::string* why = nullptr);
    // Whether a read address names this machine.
    static bool IsLoopback(std::string_view address);
};

}  // namespace fry
