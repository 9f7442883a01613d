#pragma once

#include <string>

namespace fry {

// The server's answer to a ServicesCall: its HTTP status and body; status 0 when no answer
// came (no network, refused, timed out, the certificate rejected), with the reason in `error`.
struct ServicesReply {
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace fry
