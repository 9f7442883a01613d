#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fry {

// How a game-services server runs: where it listens, its limits, and its clock.
struct ServerOptions {
    // Loopback by default: a server meant for the world sits behind a TLS proxy, or is
    // given its own certificate.
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 8088;
    std::size_t threads = 16;
    // PEM files; both set serves HTTPS itself.
    std::string tlsCertificate;
    std::string tlsKey;
    // Behind a reverse proxy the peer is the proxy: the client's address is then the last
    // entry of X-Forwarded-For, which the proxy sets.
    bool behindProxy = false;
    // Web pages (origins such as "https://play.example.org") whose scripts may call the
    // server: the browser build's page. Others get no cross-origin answers.
    std::vector<std::string> allowedOrigins;

    // The packed record of a slot.
    std::size_t maxSlotBytes = 256 * 1024;
    // One posted log message, and how many an address may post a minute.
    std::size_t maxLogBytes = 16 * 1024;
    int logsPerMinute = 120;
    // Wrong transfer codes an address may try in an hour before it is locked out for the
    // rest of that hour, and transfer codes an account may make in an hour.
    int transferFailuresPerHour = 10;
    int transferCodesPerHour = 10;

    // Seconds since the epoch; the system's clock unless a test sets one.
    std::function<std::int64_t()> now;
};

}  // namespace fry
