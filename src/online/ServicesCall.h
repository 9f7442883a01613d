#pragma once

#include <string>

namespace fry {

// One request to the game-services server: a method, a path below the server's address, a
// JSON body (empty for none) and the device's authorization header value (empty for none;
// it is a secret, never logged).
struct ServicesCall {
    std::string method;
    std::string path;
    std::string body;
    std::string authorization;
};

}  // namespace fry
