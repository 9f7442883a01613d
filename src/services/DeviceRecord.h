#pragma once

#include <string>

namespace fry {

// A device signed in to an account: its id and the hash of the secret it keeps. The
// secret itself is never stored.
struct DeviceRecord {
    std::string deviceId;
    std::string accountId;
    std::string secretHash;
};

}  // namespace fry
