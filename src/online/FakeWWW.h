#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/IPlatform.h"

namespace fry {

// One HTTP(S) request, performed whole in the constructor: it returns once the response
// has been read or the request has failed. `text` holds the response body, and stays
// empty after any failure (no network, refused connection, rejected certificate, error
// status, broken transfer, time-out). Nothing is logged: the remote log posts through
// this class, and a failed post must not produce another log line.
class FakeWWW {
  public:
    struct Options {
        // PEM file of the certificate authorities to trust; empty uses the system's.
        std::string caBundle;
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
        // The network state to act on; when unset the current runtime's platform is asked
        // (and the network is taken as present when no runtime runs).
        std::optional<NetworkReachability> reachability;
        // When set, the request ends (as a failure) soon after this becomes true, whatever
        // it is waiting for: the log's worker is stopped this way at exit.
        const std::atomic<bool>* cancel = nullptr;
    };

    // The largest response body kept; a longer one counts as a failed transfer.
    static constexpr std::size_t kMaxResponseBytes = 8u * 1024u * 1024u;

    // With `post` true a form POST of `postData` (sent as given: the caller encodes it),
    // otherwise a GET without a body.
    FakeWWW(const std::string& url, bool post, const std::string& postData);
    FakeWWW(const std::string& url, bool post, const std::string& postData, const Options& options);

    std::string text;
    // The HTTP status of the response, 0 when none arrived.
    long status = 0;
    // Why the request failed; empty on success.
    std::string error;

    // A response body as text: UTF-8 unless the Content-Type names Latin-1, the one other
    // charset servers still send, which is widened to UTF-8; any other charset is kept byte
    // for byte. A null type keeps the bytes.
    static std::string BodyText(const std::string& bytes, const char* contentType);

    // Percent-encodes UTF-8 text for a form body (every byte but A-Z a-z 0-9 - . _ ~).
    static std::string Escape(const std::string& value);
};

}  // namespace fry
