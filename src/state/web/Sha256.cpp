/*
 * Answers Sha256::Of with the portable implementation, so callers use the same interface without
 * OpenSSL.
 */
#include "state/Sha256.h"

#include "state/PortableSha256.h"

namespace fry {

Sha256::Digest Sha256::Of(std::string_view bytes) {
    return PortableSha256::Of(bytes);
}

}  // namespace fry
