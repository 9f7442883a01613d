/*
 * Serves accounts, transfer codes, save slots and log lines over HTTP, keeping the lasting data in
 * the ServiceStore it is given. The constructor sets up httplib and registers the routes; Bind
 * must then succeed before Run, which blocks until Stop. Route wraps a handler so that exceptions
 * become JSON errors and the request is timed and counted. Handlers that need an account call
 * Authenticate first, then check the body, and touch the store last. They run on several pool
 * threads at once, so what they share is the store, the metrics and the limiters, which do their
 * own locking.
 */
#include "services/ServicesServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Utf8.h"
#include "services/DeviceCredentials.h"
#include "services/PackedProgress.h"
#include "services/StoreError.h"
#include "services/TransferCode.h"

namespace fry {
namespace {

using nlohmann::json;

// The one capture group is the slot's name, which ReadSlot and WriteSlot take from
// request.matches[1]. A slash is not in the set, so a name cannot span path segments.
constexpr const char* kSlotPattern = R"(/v1/slots/([A-Za-z0-9._~-]{1,100}))";
constexpr std::size_t kMaxNameBytes = 64;

void SendJson(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void SendError(httplib::Response& response, int status, const std::string& message) {
    SendJson(response, status, json{{"error", message}});
}

// A request's body holds a few members, one of them perhaps a slot's text with its quotes
// escaped: as large as the server takes a body.
JsonGuard::Limits RequestLimits(std::size_t maxBody) {
    return JsonGuard::Limits{"a request", maxBody, 64};
}

// The body as a JSON object, or nothing (and a 400 sent).
std::optional<json> ReadObject(const httplib::Request& request, httplib::Response& response,
                               std::size_t maxBody) {
    json body;
    try {
        // The guard's message goes back to the client as the 400's text. Callers need only return
        // when they get nothing, since the answer is already filled in.
        body = JsonGuard::Parse(request.body, RequestLimits(maxBody));
    } catch (const JsonGuardError& e) {
        SendError(response, 400, e.what());
        return std::nullopt;
    }
    if (!body.is_object()) {
        SendError(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// A display name: UTF-8 of at most 64 bytes without control characters.
bool IsName(const std::string& name) {
    // Length is counted in bytes, not characters. An empty name passes, so a caller that needs
    // one, such as ChooseName, tests for that itself.
    if (name.size() > kMaxNameBytes || !Utf8::DecodeStrict(name)) {
        return false;
    }
    for (const char ch : name) {
        // Without the cast a byte of a multi-byte character could be negative where char is
        // signed: 0xC3 would be -61, fall below 0x20 and be refused as a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// The answer to a new account and to a redeemed code. It is where the device gets its secret in
// plain; the store is handed only the hash, so the secret cannot be sent again later.
json SignedInAnswer(const std::string& accountId, const DeviceCredentials& device,
                    const std::string& onlineId) {
    return json{{"accountId", accountId},
                {"deviceId", device.deviceId},
                {"secret", device.secret},
                {"onlineId", onlineId}};
}

json CopyAnswer(const SlotCopy& copy) {
    return json{{"version", copy.version},
                {"text", copy.text},
                {"inGameDate", copy.inGameDate},
                {"inGameTime", copy.inGameTime},
                {"savedAt", copy.savedAt}};
}

}  // namespace

// The limiters read options_, the member, because the parameter has been moved from by then. This
// works because options_ is declared before them in the class: members are initialised in order of
// declaration, not in the order written here. The windows are a minute and an hour, in the seconds
// that Now returns.
ServicesServer::ServicesServer(ServiceStore& store, ServerOptions options)
    : store_(store),
      options_(std::move(options)),
      logLimiter_(options_.logsPerMinute, 60),
      codeLimiter_(options_.transferCodesPerHour, 3600) {
    if (!options_.now) {
        options_.now = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    // One of the two being set is enough to ask for HTTPS. With the other missing, the constructor
    // throws instead of quietly serving plain HTTP.
    if (!options_.tlsCertificate.empty() || !options_.tlsKey.empty()) {
        auto tls =
            std::make_unique<httplib::SSLServer>(options_.tlsCertificate.c_str(), options_.tlsKey.c_str());
        if (!tls->is_valid()) {
            throw std::runtime_error("cannot use the certificate " + options_.tlsCertificate +
                                     " with the key " + options_.tlsKey);
        }
        http_ = std::move(tls);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    // A pool of no threads would accept connections and never answer them, so 0 becomes 1. The
    // lambda copies the number because httplib calls it when it starts to listen, long after this
    // constructor has returned; httplib then owns the pool and deletes it.
    const std::size_t threads = options_.threads == 0 ? 1 : options_.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // httplib refuses a larger body before a handler sees it. The handlers' own limits on slot and
    // log texts are tighter.
    http_->set_payload_max_length(MaxBody());
    http_->set_keep_alive_max_count(10000);
    // An answer goes out in two writes (head, then body): without this the peer's delayed
    // acknowledgement holds the second back for 40 ms.
    http_->set_tcp_nodelay(true);
    // A connection holds a pool thread while it is served, so the timeouts bound how long a
    // stalled peer can keep one.
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    // The socket is kept so that Bind can lengthen httplib's queue of connections.
    http_->set_socket_options([this](socket_t socket) {
        // Setting a callback replaces httplib's own, so its defaults have to be applied by hand.
        httplib::default_socket_options(socket);
        listening_ = socket;
    });

    // The browser's page lives on another origin: its calls are answered for the origins
    // allowed, and the browser's preflight of a PUT or of the Authorization header too.
    http_->set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (AllowsOrigin(request)) {
            // The header takes a single origin, so the caller's own is echoed rather than the
            // list. Vary keeps a cache from giving one origin's answer to another.
            response.set_header("Access-Control-Allow-Origin", request.get_header_value("Origin"));
            response.set_header("Vary", "Origin");
        }
    });
    // The post-routing handler above adds the allowed origin to this answer too. Preflights do not
    // go through Route, so they are absent from the metrics.
    http_->Options(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (!AllowsOrigin(request)) {
            response.status = 403;
            return;
        }
        response.status = 204;
        response.set_header("Access-Control-Allow-Methods", "GET, PUT, POST");
        response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
        response.set_header("Access-Control-Max-Age", "600");
    });
    Route("POST", "/v1/accounts", "/v1/accounts", &ServicesServer::CreateAccount);
    Route("GET", "/v1/account", "/v1/account", &ServicesServer::ShowAccount);
    Route("PUT", "/v1/account/name", "/v1/account/name", &ServicesServer::ChooseName);
    Route("POST", "/v1/account/transfer-code", "/v1/account/transfer-code",
          &ServicesServer::MakeTransferCode);
    Route("POST", "/v1/transfer", "/v1/transfer", &ServicesServer::Transfer);
    // Both slot routes are counted under the fixed name "/v1/slots". Using the path instead would
    // add a metrics series for every slot name that players use.
    Route("GET", kSlotPattern, "/v1/slots", &ServicesServer::ReadSlot);
    Route("PUT", kSlotPattern, "/v1/slots", &ServicesServer::WriteSlot);
    Route("POST", "/postLog", "/postLog", &ServicesServer::PostLog);
    Route("GET", "/healthz", "/healthz", &ServicesServer::Health);
    Route("GET", "/metrics", "/metrics", &ServicesServer::Metrics);
}

// Defined here and not in the header, where httplib::Server is only declared: unique_ptr needs the
// complete type to delete it.
ServicesServer::~ServicesServer() = default;

void ServicesServer::Route(const char* method, const std::string& pattern, const std::string& name,
                           Handler handler) {
    auto timed = [this, name, handler](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        try {
            (this->*handler)(request, response);
        } catch (const StoreError& e) {
            spdlog::error("{} {}: {}", request.method, name, e.what());
            SendError(response, 503, "the server cannot store anything just now; nothing was changed");
        } catch (const std::exception& e) {
            spdlog::error("{} {}: {}", request.method, name, e.what());
            SendError(response, 500, "the server failed; nothing was changed");
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The status is read right after the handler, so each handler must set it, even for a
        // plain 200.
        metrics_.CountRequest(name, response.status, seconds);
    };
    const std::string verb = method;
    if (verb == "GET") {
        http_->Get(pattern, timed);
    } else if (verb == "PUT") {
        http_->Put(pattern, timed);
    } else {
        http_->Post(pattern, timed);
    }
}

int ServicesServer::Bind() {
    int port = options_.port;
    // Both ways of binding report failure as a negative port, so one check serves them.
    if (port == 0) {
        port = http_->bind_to_any_port(options_.host);
    } else if (!http_->bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    }
    // httplib listens with a queue of 5 connections not yet accepted: a burst of new ones (a
    // proxy opening its pool, the players' devices coming back after a restart) had the rest
    // of its connection requests dropped, each to be sent again only a second later.
    if (::listen(listening_, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(port));
    }
    return port;
}

void ServicesServer::Run() {
    http_->listen_after_bind();
}

void ServicesServer::Stop() {
    http_->stop();
}

bool ServicesServer::AllowsOrigin(const httplib::Request& request) const {
    // Clients other than browsers usually send no Origin. False only leaves out the cross-origin
    // headers: a GET, PUT or POST is handled all the same, and it is the browser that withholds
    // the answer from the page. The comparison is exact, so scheme, host and port must match the
    // configured text.
    if (!request.has_header("Origin")) {
        return false;
    }
    const std::string origin = request.get_header_value("Origin");
    return std::find(options_.allowedOrigins.begin(), options_.allowedOrigins.end(), origin) !=
           options_.allowedOrigins.end();
}

std::size_t ServicesServer::MaxBody() const {
    // A slot's text travels as a JSON string, where every quote of the packed record is
    // escaped: room for twice the text.
    return 2 * options_.maxSlotBytes + 4096;
}

std::int64_t ServicesServer::Now() const {
    return options_.now();
}

std::string ServicesServer::ClientAddress(const httplib::Request& request) const {
    // Without a proxy the header is ignored, since a client can write what it likes there. With
    // one, earlier entries may still be the client's own: "a, b" yields "b". An empty last entry,
    // as in "a,", falls back to the peer's address. The result is the key for log limits and
    // transfer failures.
    if (options_.behindProxy && request.has_header("X-Forwarded-For")) {
        std::string forwarded = request.get_header_value("X-Forwarded-For");
        const auto comma = forwarded.rfind(',');
        if (comma != std::string::npos) {
            forwarded = forwarded.substr(comma + 1);
        }
        const auto first = forwarded.find_first_not_of(' ');
        return first == std::string::npos ? request.remote_addr : forwarded.substr(first);
    }
    return request.remote_addr;
}

std::optional<DeviceRecord> ServicesServer::Authenticate(const httplib::Request& request,
                                                         httplib::Response& response) {
    const auto credentials = DeviceCredentials::FromAuthorization(request.get_header_value("Authorization"));
    std::optional<DeviceRecord> device;
    if (credentials) {
        device = store_.FindDevice(credentials->deviceId);
    }
    // A malformed header, an unknown device and a wrong secret get the same answer, so the client
    // cannot tell which it was. When the credentials do not parse, device is empty and the first
    // test keeps the second from reading either.
    if (!device || !DeviceCredentials::Matches(credentials->secret, device->secretHash)) {
        response.set_header("WWW-Authenticate", "Bearer");
        SendError(response, 401, "this device is not signed in to an account here");
        return std::nullopt;
    }
    return device;
}

void ServicesServer::CreateAccount(const httplib::Request& request, httplib::Response& response) {
    std::string shopName;
    // No sign-in is needed, and the body may be left out altogether; the account then starts with
    // an empty name.
    if (!request.body.empty()) {
        const auto body = ReadObject(request, response, MaxBody());
        if (!body) {
            return;
        }
        const auto it = body->find("shopName");
        if (it != body->end() && (!it->is_string() || !IsName(it->get<std::string>()))) {
            SendError(response, 400,
                      "shopName must be a text of at most 64 bytes without control characters");
            return;
        }
        if (it != body->end()) {
            shopName = it->get<std::string>();
        }
    }
    const DeviceCredentials device = DeviceCredentials::Make();
    // The account id is made here, not by the store. The final false marks the name as not chosen,
    // so later slot writes may still replace it with the shop's.
    const DeviceRecord record{device.deviceId, DeviceCredentials::MakeId(),
                              DeviceCredentials::HashSecret(device.secret), shopName, false};
    store_.CreateAccount(record, shopName, Now());
    SendJson(response, 201, SignedInAnswer(record.accountId, device, shopName));
}

void ServicesServer::ShowAccount(const httplib::Request& request, httplib::Response& response) {
    const auto device = Authenticate(request, response);
    if (!device) {
        return;
    }
    // The name is read from the account and not from the device record. The account can be missing
    // even though the device was just found, hence the 404.
    const auto account = store_.FindAccount(device->accountId);
    if (!account) {
        SendError(response, 404, "the account is gone");
        return;
    }
    SendJson(response, 200, json{{"accountId", account->accountId}, {"onlineId", account->onlineId}});
}

void ServicesServer::ChooseName(const httplib::Request& request, httplib::Response& response) {
    const auto device = Authenticate(request, response);
    if (!device) {
        return;
    }
    const auto body = ReadObject(request, response, MaxBody());
    if (!body) {
        return;
    }
    const auto it = body->find("onlineId");
    // The type is tested before get, which would throw on a number and turn the client's mistake
    // into a 500.
    if (it == body->end() || !it->is_string() || it->get<std::string>().empty() ||
        !IsName(it->get<std::string>())) {
        SendError(response, 400, "onlineId must be a text of 1 to 64 bytes without control characters");
        return;
    }
    // True marks the name as chosen: from then on WriteSlot leaves it alone.
    store_.SetOnlineId(device->accountId, it->get<std::string>(), true);
    SendJson(response, 200, json{{"accountId", device->accountId}, {"onlineId", it->get<std::string>()}});
}

void ServicesServer::MakeTransferCode(const httplib::Request& request, httplib::Response& response) {
    const auto device = Authenticate(request, response);
    if (!device) {
        return;
    }
    const std::int64_t now = Now();
    // The allowance is per account, not per device, so signing in more devices does not raise it.
    // It is used up before the code is stored, and so is spent even if storing fails.
    if (!codeLimiter_.Allow(device->accountId, now)) {
        SendError(response, 429, "too many transfer codes made for this account; try again in an hour");
        return;
    }
    const std::string code = TransferCode::Make();
    const std::int64_t expiresAt = now + TransferCode::kValidSeconds;
    // Only the hash is stored, and the plain code leaves in this answer alone. Transfer hashes
    // what Normalize returns, so Normalize must turn the shown form back into exactly what Make
    // produced, or no code would ever match.
    store_.PutTransferCode(TransferCode::Hash(code), device->accountId, expiresAt);
    SendJson(response, 201, json{{"code", TransferCode::Shown(code)}, {"expiresAt", expiresAt}});
}

void ServicesServer::Transfer(const httplib::Request& request, httplib::Response& response) {
    const auto body = ReadObject(request, response, MaxBody());
    if (!body) {
        return;
    }
    const auto it = body->find("code");
    // A missing, non-text or malformed code becomes nullopt and is later counted as a wrong one,
    // just like a well-formed code that is unknown.
    const auto code =
        it != body->end() && it->is_string() ? TransferCode::Normalize(it->get<std::string>()) : std::nullopt;
    const std::string address = ClientAddress(request);
    const std::int64_t now = Now();
    // Locked out addresses are refused before the code is even looked at, so that a
    // guesser learns nothing more.
    if (store_.CountTransferFailures(address, now - 3600) >= options_.transferFailuresPerHour) {
        SendError(response, 429, "too many wrong transfer codes from this address; try again later");
        return;
    }
    const DeviceCredentials device = DeviceCredentials::Make();
    std::optional<std::string> accountId;
    if (code) {
        // The account id is left empty because only the store can tell it from the code. Looking
        // up, removing the code and adding the device are one transaction there, so a code cannot
        // sign in two devices.
        accountId = store_.RedeemTransferCode(
            TransferCode::Hash(*code), now,
            DeviceRecord{device.deviceId, "", DeviceCredentials::HashSecret(device.secret), "", false});
    }
    if (!accountId) {
        store_.AddTransferFailure(address, now);
        spdlog::warn("a wrong or expired transfer code was tried from {}", address);
        SendError(response, 404, "no such transfer code, or it has expired or was used");
        return;
    }
    const auto account = store_.FindAccount(*accountId);
    SendJson(response, 200, SignedInAnswer(*accountId, device, account ? account->onlineId : std::string()));
}

void ServicesServer::ReadSlot(const httplib::Request& request, httplib::Response& response) {
    const auto device = Authenticate(request, response);
    if (!device) {
        return;
    }
    const StoredSlot slot = store_.ReadSlot(device->accountId, request.matches[1]);
    if (request.get_param_value("copy") == "previous") {
        if (!slot.previous) {
            SendError(response, 404, "the slot has no previous copy");
            return;
        }
        SendJson(response, 200, CopyAnswer(*slot.previous));
        return;
    }
    // The current copy is sent as the store gives it, without a 404; only a missing previous copy
    // is an error.
    SendJson(response, 200, CopyAnswer(slot.current));
}

void ServicesServer::WriteSlot(const httplib::Request& request, httplib::Response& response) {
    const auto device = Authenticate(request, response);
    if (!device) {
        return;
    }
    const auto body = ReadObject(request, response, MaxBody());
    if (!body) {
        return;
    }
    const auto base = body->find("base");
    const auto text = body->find("text");
    // The order of the tests matters: get runs only once base is known to be an integer. An
    // unsigned value too large for 64 signed bits turns negative in the conversion and is refused
    // with the other negatives.
    if (base == body->end() || !base->is_number_integer() || base->get<std::int64_t>() < 0 ||
        text == body->end() || !text->is_string()) {
        SendError(response, 400,
                  "a slot write is {\"base\": the version it replaces, \"text\": the packed record}");
        return;
    }
    const std::string& packed = text->get_ref<const std::string&>();
    // This measures the text after JSON unescaping, whereas MaxBody bounds the escaped form on the
    // wire.
    if (packed.size() > options_.maxSlotBytes) {
        SendError(response, 413,
                  "the slot text is larger than " + std::to_string(options_.maxSlotBytes) + " bytes");
        return;
    }
    // The in-game date and time are read out of the record itself, so the client does not state
    // them separately and they cannot disagree with the text.
    const auto progress = PackedProgress::Read(packed);
    if (!progress) {
        SendError(response, 422, "the slot text is not a packed player record");
        return;
    }
    SlotCopy incoming;
    incoming.text = packed;
    incoming.inGameDate = progress->inGameDate;
    incoming.inGameTime = progress->inGameTime;
    const SlotMerge::Result result = store_.WriteSlot(device->accountId, request.matches[1],
                                                      base->get<std::int64_t>(), std::move(incoming), Now());
    // Losing the merge is not an error: the answer is still 200, and the client must look at
    // "kept" to learn whether its copy became the current one.
    const bool replaced = result.outcome == SlotMerge::Outcome::Replaced;
    metrics_.CountSlotWrite(replaced, result.conflict);
    // The name follows the shop's until the player chooses one; written only when it changes.
    if (replaced && !device->nameChosen && device->onlineId != progress->shopName &&
        !progress->shopName.empty() && IsName(progress->shopName)) {
        store_.SetOnlineId(device->accountId, progress->shopName, false);
    }
    SendJson(response, 200,
             json{{"version", result.slot.current.version},
                  {"written", result.writtenVersion},
                  {"kept", replaced ? "yours" : "stored"},
                  {"conflict", result.conflict}});
}

void ServicesServer::PostLog(const httplib::Request& request, httplib::Response& response) {
    constexpr std::string_view kField = "log=";
    // The limit is on the message, so the prefix is allowed on top: by default 16384 + 4 = 16388
    // bytes of body. Size and form are checked before the limiter, so a refused body does not use
    // up the address's allowance.
    if (request.body.size() > options_.maxLogBytes + kField.size()) {
        SendError(response, 413,
                  "a log message is at most " + std::to_string(options_.maxLogBytes) + " bytes");
        return;
    }
    if (request.body.compare(0, kField.size(), kField) != 0) {
        SendError(response, 400, "the body is log=<message>");
        return;
    }
    const std::string address = ClientAddress(request);
    const std::int64_t now = Now();
    if (!logLimiter_.Allow(address, now)) {
        SendError(response, 429, "too many log messages from this address; try again in a minute");
        return;
    }
    // The message is stored as it came, without percent-decoding.
    store_.AppendLog(LogLine{now, address, request.body.substr(kField.size())});
    metrics_.CountLogLine();
    response.status = 200;
    response.set_content("ok", "text/plain");
}

void ServicesServer::Health(const httplib::Request&, httplib::Response& response) {
    // A 503 here passes through Route like any other, so failed probes also raise the error
    // counter.
    if (!store_.Healthy()) {
        SendError(response, 503, "the database does not answer");
        return;
    }
    response.status = 200;
    response.set_content("ok", "text/plain");
}

void ServicesServer::Metrics(const httplib::Request&, httplib::Response& response) {
    response.status = 200;
    // Route counts this request after the text is built, so a scrape does not include itself.
    response.set_content(metrics_.Text(store_.Kind()), "text/plain; version=0.0.4");
}

}  // namespace fry
