#include "state/SecureRandom.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace fry {

// In the browser getentropy reads crypto.getRandomValues, the page's cryptographic source.
std::string SecureRandom::Bytes(std::size_t count) {
    std::string out(count, '\0');
    constexpr std::size_t kMaxPerCall = 256;  // getentropy's limit
    for (std::size_t at = 0; at < count; at += kMaxPerCall) {
        if (getentropy(out.data() + at, std::min(kMaxPerCall, count - at)) != 0) {
            throw std::runtime_error("the browser's secure random generator failed");
        }
    }
    return out;
}

}  // namespace fry
