#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/DeviceRecord.h"
#include "services/RateLimiter.h"
#include "services/ServerOptions.h"
#include "services/ServiceMetrics.h"
#include "services/ServiceStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace fry {

// The game-services server: HTTP/1.1 with JSON bodies over a store.
//
//   POST /v1/accounts                   first sign-in: a new account and device
//   GET  /v1/account                    who the device is signed in as
//   PUT  /v1/account/name               the display name the player chose
//   POST /v1/account/transfer-code      a one-time code for another device
//   POST /v1/transfer                   signs a device in with a code
//   GET  /v1/slots/<name>[?copy=previous]
//   PUT  /v1/slots/<name>               {"base": version, "text": packed record}
//   POST /postLog                       log=<message> (form, not percent-encoded)
//   GET  /healthz, GET /metrics
//
// Signed-in requests carry "Authorization: Bearer <device>.<secret>". Errors answer with
// {"error": "..."}: 400 malformed, 401 unknown device, 404 nothing there, 413 too large,
// 422 a slot text that is not a packed record, 429 over a limit, 503 the store failed
// (nothing was changed).
class ServicesServer {
  public:
    ServicesServer(ServiceStore& store, ServerOptions options);
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;
    ~ServicesServer();

    // Binds the address; returns the port (the one taken when the options say 0).
    // Throws std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop; the requests in flight are finished before it returns.
    void Run();
    // Safe from any thread, also a signal-handling one.
    void Stop();

    const ServiceMetrics& metrics() const { return metrics_; }

  private:
    using Handler = void (ServicesServer::*)(const httplib::Request&, httplib::Response&);
    void Route(const char* method, const std::string& pattern, const std::string& name, Handler handler);

    std::optional<DeviceRecord> Authenticate(const httplib::Request& request, httplib::Response& response);
    std::string ClientAddress(const httplib::Request& request) const;
    bool AllowsOrigin(const httplib::Request& request) const;
    std::int64_t Now() const;
    // The largest body taken.
    std::size_t MaxBody() const;

    void CreateAccount(const httplib::Request& request, httplib::Response& response);
    void ShowAccount(const httplib::Request& request, httplib::Response& response);
    void ChooseName(const httplib::Request& request, httplib::Response& response);
    void MakeTransferCode(const httplib::Request& request, httplib::Response& response);
    void Transfer(const httplib::Request& request, httplib::Response& response);
    void ReadSlot(const httplib::Request& request, httplib::Response& response);
    void WriteSlot(const httplib::Request& request, httplib::Response& response);
    void PostLog(const httplib::Request& request, httplib::Response& response);
    void Health(const httplib::Request& request, httplib::Response& response);
    void Metrics(const httplib::Request& request, httplib::Response& response);

    ServiceStore& store_;
    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    // The listening socket, once bound.
    int listening_ = -1;
    ServiceMetrics metrics_;
    RateLimiter logLimiter_;
    RateLimiter codeLimiter_;
};

}  // namespace fry
