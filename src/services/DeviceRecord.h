#pragma once

#include <string>

namespace fry {

// A device signed in to an account: its id and the hash of the secret it keeps (the
// secret itself is never stored); when looked up, also its account's display name.
struct DeviceRecord {
    std::string deviceId;
    std::string accountId;
    std::string secretHash;
    std::string onlineId;
    bool nameChosen = false;
};

}  // namespace fry
