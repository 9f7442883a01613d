#pragma once

#include <string>

namespace fry {

// An account: its id and display name. The name follows the shop's name until the
// player chooses one (nameChosen).
struct AccountRecord {
    std::string accountId;
    std::string onlineId;
    bool nameChosen = false;
};

}  // namespace fry
