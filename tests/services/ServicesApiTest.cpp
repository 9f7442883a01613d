/*
 * Drives a game-services server over real HTTP on loopback and checks its answers, and in places
 * its store, on accounts, slots, transfer codes, logs and metrics. The tests on the parameterized
 * fixture run once per store backend: each builds its server first, then takes a client and signs
 * up the devices it needs. The order of slot writes matters, because a write names the version it
 * started from. Limits and expiry are reached by moving the harness's clock, not by waiting. Two
 * further tests use SQLite alone, for cross-origin headers and the listening socket's queue.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ServicesHarness.h"
#include "services/ServicesServer.h"
#include "services/SqliteStore.h"
#include "services/TransferCode.h"

namespace fry::testing {
namespace {

using nlohmann::json;

// The same tests over both stores.
class ServicesApi : public ::testing::TestWithParam<StoreBackend> {
  protected:
    // Replaces the harness, so a second call in one test would destroy the first server and leave
    // references to it dangling.
    ServicesHarness& Server(ServerOptions options = {}) {
        harness_ = std::make_unique<ServicesHarness>(GetParam(), std::move(options));
        return *harness_;
    }

    // A missing answer fails the test but yields null, on which a lookup by name gives null again
    // and not a crash. The false argument makes a body that is not JSON a discarded value instead
    // of an exception.
    static json Json(const httplib::Result& r) {
        EXPECT_TRUE(r);
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    // No HTTP status is 0, so a request without an answer fails the comparison instead of
    // dereferencing an empty result.
    static int Status(const httplib::Result& r) { return r ? r->status : 0; }

    std::unique_ptr<ServicesHarness> harness_;
};

TEST_P(ServicesApi, AFirstSignInMakesAnAccountNamedAfterTheShopUntilThePlayerChoosesAName) {
    auto& server = Server();
    auto client = server.Client();
    const auto device = server.SignUp("Crispy Corner");
    EXPECT_EQ(device.onlineId, "Crispy Corner");
    EXPECT_EQ(Json(client.Get("/v1/account", device.auth()))["onlineId"], "Crispy Corner");

    // The shop's name in a stored record becomes the name, while none was chosen.
    ASSERT_EQ(
        Status(client.Put("/v1/slots/save", device.auth(),
                          ServicesHarness::WriteBody(0, ServicesHarness::Packed(20200105, 1800, "치킨집")),
                          "application/json")),
        200);
    EXPECT_EQ(Json(client.Get("/v1/account", device.auth()))["onlineId"], "치킨집");

    EXPECT_EQ(Status(client.Put("/v1/account/name", device.auth(), R"({"onlineId":"Hen Solo"})",
                                "application/json")),
              200);
    // Day 6 follows day 5 and base 1 is the current version, so this record does become the stored
    // one; the chosen name has to hold even so.
    client.Put("/v1/slots/save", device.auth(),
               ServicesHarness::WriteBody(1, ServicesHarness::Packed(20200106, 1800, "Other Shop")),
               "application/json");
    EXPECT_EQ(Json(client.Get("/v1/account", device.auth()))["onlineId"], "Hen Solo");

    for (const char* body :
         {R"({"onlineId":""})", R"({"onlineId":"a\u0007b"})", R"({"onlineId":7})", R"({})"}) {
        EXPECT_EQ(Status(client.Put("/v1/account/name", device.auth(), body, "application/json")), 400)
            << body;
    }
    // The server keeps only a hash: the secret is nowhere in its store.
    const auto found = server.store().FindDevice(device.deviceId);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->accountId, device.accountId);
    EXPECT_EQ(found->secretHash.find(device.secret), std::string::npos);
}

TEST_P(ServicesApi, RequestsWithoutTheDevicesSecretAreRefused) {
    auto& server = Server();
    auto client = server.Client();
    const auto device = server.SignUp("A");
    const auto other = server.SignUp("B");
    // In turn: no header, a scheme with no token, a device with another device's secret, a
    // different id with a real secret, and the right credentials under the wrong scheme.
    const std::vector<httplib::Headers> refused = {
        {},
        {{"Authorization", "Bearer"}},
        {{"Authorization", "Bearer " + device.deviceId + "." + other.secret}},
        {{"Authorization", "Bearer " + std::string(32, '0') + "." + device.secret}},
        {{"Authorization", "Basic " + device.deviceId + ":" + device.secret}},
    };
    for (const auto& headers : refused) {
        EXPECT_EQ(Status(client.Get("/v1/account", headers)), 401);
        EXPECT_EQ(Status(client.Get("/v1/slots/save", headers)), 401);
        EXPECT_EQ(Status(client.Put("/v1/slots/save", headers,
                                    ServicesHarness::WriteBody(0, ServicesHarness::Packed(20200101, 1800)),
                                    "application/json")),
                  401);
        EXPECT_EQ(Status(client.Post("/v1/account/transfer-code", headers, "", "application/json")), 401);
    }
    // Each device sees its own account's slot only.
    client.Put("/v1/slots/save", device.auth(),
               ServicesHarness::WriteBody(0, ServicesHarness::Packed(20200109, 1800)), "application/json");
    // The write above went to the first device's account, so the second still reads version 0,
    // that of a slot never written.
    EXPECT_EQ(Json(client.Get("/v1/slots/save", other.auth()))["version"], 0);
}

// One device's credentials serve for both devices, since the slot belongs to the account and the
// base version tells the server what a writer had seen.
TEST_P(ServicesApi, TwoDevicesWritingFromOneVersionKeepTheLongerGameAndTheOtherAsThePreviousCopy) {
    auto& server = Server();
    auto client = server.Client();
    const auto phone = server.SignUp("Shop");
    auto empty = Json(client.Get("/v1/slots/save", phone.auth()));
    EXPECT_EQ(empty["version"], 0);
    EXPECT_EQ(empty["text"], "");
    EXPECT_EQ(Status(client.Get("/v1/slots/save?copy=previous", phone.auth())), 404);

    const std::string day3 = ServicesHarness::Packed(20200103, 1800);
    auto first = Json(
        client.Put("/v1/slots/save", phone.auth(), ServicesHarness::WriteBody(0, day3), "application/json"));
    EXPECT_EQ(first["kept"], "yours");
    const std::int64_t base = first["version"];

    // Both devices read `base`; the desktop played on to day 9, the phone to day 5.
    const std::string day9 = ServicesHarness::Packed(20200109, 1800);
    // Day 5 has the later time of day, 2200 against 1800, so keeping day 9 shows that the date is
    // compared before the time.
    const std::string day5 = ServicesHarness::Packed(20200105, 2200);
    // The base is still the current version here, so this write is no conflict; it moves the slot
    // on and leaves the same base stale for the next one.
    auto desktop = Json(client.Put("/v1/slots/save", phone.auth(), ServicesHarness::WriteBody(base, day9),
                                   "application/json"));
    EXPECT_EQ(desktop["kept"], "yours");
    EXPECT_EQ(desktop["conflict"], false);
    auto late = Json(client.Put("/v1/slots/save", phone.auth(), ServicesHarness::WriteBody(base, day5),
                                "application/json"));
    EXPECT_EQ(late["kept"], "stored");
    EXPECT_EQ(late["conflict"], true);
    EXPECT_EQ(late["version"], desktop["version"]);

    auto current = Json(client.Get("/v1/slots/save", phone.auth()));
    EXPECT_EQ(current["text"], day9);
    EXPECT_EQ(current["inGameDate"], 20200109);
    EXPECT_EQ(current["version"], desktop["version"]);
    auto previous = Json(client.Get("/v1/slots/save?copy=previous", phone.auth()));
    EXPECT_EQ(previous["text"], day5);

    // The phone, still on its old version, plays past the desktop's day: now it wins, and
    // the desktop's game is the previous copy.
    const std::string day12 = ServicesHarness::Packed(20200112, 1800);
    // The base is stale again, but day 12 is past day 9: the current copy becomes the previous one
    // and pushes day 5 out, as a slot holds one previous copy.
    auto overtakes = Json(client.Put("/v1/slots/save", phone.auth(), ServicesHarness::WriteBody(base, day12),
                                     "application/json"));
    EXPECT_EQ(overtakes["kept"], "yours");
    EXPECT_EQ(Json(client.Get("/v1/slots/save", phone.auth()))["text"], day12);
    EXPECT_EQ(Json(client.Get("/v1/slots/save?copy=previous", phone.auth()))["text"], day9);
}

TEST_P(ServicesApi, BadSlotWritesAreRefusedWithAClearStatusAndChangeNothing) {
    ServerOptions options;
    options.maxSlotBytes = 4096;
    auto& server = Server(options);
    auto client = server.Client();
    const auto device = server.SignUp("Shop");
    const std::string good = ServicesHarness::Packed(20200104, 1800);
    client.Put("/v1/slots/save", device.auth(), ServicesHarness::WriteBody(0, good), "application/json");

    // Over the 4096 cap by exactly the length of the good record, whatever that length is.
    const std::string tooLong = good + std::string(4096, ' ');
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // 400 is for a body of the wrong shape, 413 for one too large, 422 for a text that is no
    // packed record. The size and record cases send base 1, the stored version, so that a stale
    // base cannot be what refuses them.
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "{\"base\": 1, \"text\": ", 400},
        {"not an object", "[1]", 400},
        {"nested too deep", deep, 400},
        {"no base", json{{"text", good}}.dump(), 400},
        {"a negative base", ServicesHarness::WriteBody(-1, good), 400},
        {"a base that is not a number", json{{"base", "1"}, {"text", good}}.dump(), 400},
        {"a text that is not a text", json{{"base", 1}, {"text", 5}}.dump(), 400},
        {"over the size cap", ServicesHarness::WriteBody(1, tooLong), 413},
        {"far over the body cap", ServicesHarness::WriteBody(1, std::string(20000, 'x')), 413},
        {"not a packed record", ServicesHarness::WriteBody(1, "hello"), 422},
        {"a packed field that is not Base64", ServicesHarness::WriteBody(1, R"({"gold":"%%%"})"), 422},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = client.Put("/v1/slots/save", device.auth(), c.body, "application/json");
        EXPECT_EQ(Status(r), c.status);
        if (r && r->status != 413) {
            EXPECT_TRUE(Json(r).contains("error"));
        }
    }
    auto slot = Json(client.Get("/v1/slots/save", device.auth()));
    EXPECT_EQ(slot["text"], good);
    // Version 1 and no previous copy together show that no refused text was stored, not even as a
    // copy that lost.
    EXPECT_EQ(slot["version"], 1);
    EXPECT_EQ(Status(client.Get("/v1/slots/save?copy=previous", device.auth())), 404);
    EXPECT_EQ(Status(client.Get("/v1/slots/..%2F..", device.auth())), 404);
}

TEST_P(ServicesApi, ATransferCodeSignsOneMoreDeviceInToTheAccountOnceWithinADay) {
    auto& server = Server();
    auto client = server.Client();
    const auto phone = server.SignUp("Phone Shop");
    const std::string day7 = ServicesHarness::Packed(20200107, 1800);
    client.Put("/v1/slots/save", phone.auth(), ServicesHarness::WriteBody(0, day7), "application/json");

    auto made = Json(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json"));
    const std::string code = made["code"];
    ASSERT_TRUE(TransferCode::Normalize(code));
    EXPECT_EQ(code[4], '-');

    // Typed in small letters without the dash: the desktop joins the phone's account.
    std::string typed;
    // The shift maps 'K' (75) to 'k' (107) and is right for capital letters only; a code alphabet
    // with other characters would need another conversion here.
    for (char c : code) {
        if (c != '-') {
            typed += static_cast<char>(c - 'A' + 'a');
        }
    }
    const auto r = client.Post("/v1/transfer", json{{"code", typed}}.dump(), "application/json");
    ASSERT_EQ(Status(r), 200);
    const auto desktop = ServicesHarness::DeviceFrom(r->body);
    EXPECT_EQ(desktop.accountId, phone.accountId);
    EXPECT_NE(desktop.deviceId, phone.deviceId);
    EXPECT_EQ(desktop.onlineId, "Phone Shop");
    EXPECT_EQ(Json(client.Get("/v1/slots/save", desktop.auth()))["text"], day7);
    // The phone stays signed in too.
    EXPECT_EQ(Status(client.Get("/v1/account", phone.auth())), 200);

    // Used once.
    EXPECT_EQ(Status(client.Post("/v1/transfer", json{{"code", code}}.dump(), "application/json")), 404);

    // A code made later replaces the earlier one, and lasts a day.
    const std::string first =
        Json(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json"))["code"];
    const std::string second =
        Json(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json"))["code"];
    EXPECT_EQ(Status(client.Post("/v1/transfer", json{{"code", first}}.dump(), "application/json")), 404);
    // One second past the lifetime. The second code was neither used nor replaced, so its age is
    // the only reason left for the 404.
    server.AdvanceClock(TransferCode::kValidSeconds + 1);
    EXPECT_EQ(Status(client.Post("/v1/transfer", json{{"code", second}}.dump(), "application/json")), 404);
}

TEST_P(ServicesApi, GuessingTransferCodesLocksTheAddressOutAndMakingThemIsLimited) {
    ServerOptions options;
    options.transferFailuresPerHour = 3;
    options.transferCodesPerHour = 2;
    auto& server = Server(options);
    auto client = server.Client();
    const auto phone = server.SignUp("Shop");
    EXPECT_EQ(Status(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json")), 201);
    // The second replaces the first, and is the one that would sign a device in.
    const std::string code =
        Json(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json"))["code"];
    EXPECT_EQ(Status(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json")), 429);

    // Wrong guesses, also ones that cannot be codes, count against the address.
    const std::string guesses[] = {json{{"code", "AAAA-AAAA"}}.dump(), json{{"code", "nonsense"}}.dump(),
                                   json{{"code", 12}}.dump()};
    // Three guesses use up the limit of three, yet each still gets a 404; the lock shows on a
    // later attempt.
    for (const std::string& guess : guesses) {
        EXPECT_EQ(Status(client.Post("/v1/transfer", guess, "application/json")), 404) << guess;
    }
    // The address is already at its limit, yet broken JSON gets 400 and not 429, so the body is
    // parsed before the lock decides the answer.
    EXPECT_EQ(Status(client.Post("/v1/transfer", "{", "application/json")), 400);
    // Locked out: even the right code is refused now.
    EXPECT_EQ(Status(client.Post("/v1/transfer", json{{"code", code}}.dump(), "application/json")), 429);
    server.AdvanceClock(3601);
    EXPECT_EQ(Status(client.Post("/v1/account/transfer-code", phone.auth(), "", "application/json")), 201);
}

TEST_P(ServicesApi, PostedLogLinesAreKeptAsSentWithinTheirLimits) {
    ServerOptions options;
    options.maxLogBytes = 64;
    options.logsPerMinute = 3;
    auto& server = Server(options);
    auto client = server.Client();
    const std::string form = "application/x-www-form-urlencoded";
    EXPECT_EQ(Status(client.Post("/postLog", "log=Warning : low oil</br></br>", form)), 200);
    // What follows log= is the text as it stands: & does not start another field and %20 is not
    // decoded.
    EXPECT_EQ(Status(client.Post("/postLog", "log=Log : a&b=c d%20e</br></br>", form)), 200);
    EXPECT_EQ(Status(client.Post("/postLog", "log=" + std::string(65, 'x'), form)), 413);
    EXPECT_EQ(Status(client.Post("/postLog", "message=hello", form)), 400);
    EXPECT_EQ(Status(client.Post("/postLog", "log=?? : third", form)), 200);
    // A fourth kept line would break the limit of three. The 413 and 400 answers above did not
    // count, or the third line would have been refused already.
    EXPECT_EQ(Status(client.Post("/postLog", "log=over the limit", form)), 429);
    server.AdvanceClock(60);
    EXPECT_EQ(Status(client.Post("/postLog", "log=next minute", form)), 200);

    // Four lines were kept. The call returns the newest three, the oldest of them first, so the
    // warning line drops out here and heads the longer listing below.
    const auto lines = server.store().RecentLogs(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Log : a&b=c d%20e</br></br>");
    EXPECT_EQ(lines[1].text, "?? : third");
    EXPECT_EQ(lines[2].text, "next minute");
    EXPECT_EQ(lines[2].address, "127.0.0.1");
    EXPECT_EQ(server.store().RecentLogs(10).front().text, "Warning : low oil</br></br>");
}

TEST_P(ServicesApi, HealthAndMetricsTellTheOperatorWhatHappened) {
    auto& server = Server();
    auto client = server.Client();
    EXPECT_EQ(client.Get("/healthz")->body, "ok");
    const auto device = server.SignUp("Shop");
    client.Put("/v1/slots/save", device.auth(),
               ServicesHarness::WriteBody(0, ServicesHarness::Packed(20200103, 1800)), "application/json");
    // Base 0 is stale after the first write and day 2 is before day 3, so this one write counts
    // both as kept_stored and as a conflict.
    client.Put("/v1/slots/save", device.auth(),
               ServicesHarness::WriteBody(0, ServicesHarness::Packed(20200102, 1800)), "application/json");
    client.Get("/v1/account");
    const std::string metrics = client.Get("/metrics")->body;
    // The 5 timed requests are the health check, the sign-up, two slot writes and the refused
    // account read; the metrics request is not in its own answer. The slot's name is left out of
    // the route label.
    for (const char* line :
         {"fryshop_requests_total{route=\"/v1/slots\",status=\"200\"} 2",
          "fryshop_requests_total{route=\"/v1/account\",status=\"401\"} 1",
          "fryshop_slot_writes_total{outcome=\"replaced\"} 1",
          "fryshop_slot_writes_total{outcome=\"kept_stored\"} 1", "fryshop_slot_conflicts_total 1",
          "fryshop_request_seconds_count 5", "fryshop_errors_total 0"}) {
        EXPECT_NE(metrics.find(line), std::string::npos) << line << "\n" << metrics;
    }
    EXPECT_NE(
        metrics.find(GetParam() == StoreBackend::Sqlite ? "backend=\"sqlite\"" : "backend=\"postgresql\""),
        std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Stores, ServicesApi, ::testing::Values(StoreBackend::Sqlite, StoreBackend::Postgres),
                         [](const auto& param) {
                             // GoogleTest adds this to the test's name, as in
                             // Stores/ServicesApi.Name/SQLite; without it the suffix would be the
                             // index, 0 or 1.
                             return param.param == StoreBackend::Sqlite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace fry::testing

namespace fry::testing {
namespace {

TEST(ServicesCrossOrigin, OnlyTheAllowedPagesGetAnswersTheirScriptsMayRead) {
    ServerOptions options;
    options.allowedOrigins = {"https://play.example.org"};
    ServicesHarness server(StoreBackend::Sqlite, options);
    auto client = server.Client();
    // The third origin begins with the allowed one, so a prefix comparison would let it through;
    // null is what browsers send for pages without an origin of their own.
    const struct {
        const char* origin;
        bool allowed;
    } cases[] = {{"https://play.example.org", true},
                 {"https://evil.example.org", false},
                 {"https://play.example.org.evil.example", false},
                 {"null", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        const httplib::Headers origin{{"Origin", c.origin}};
        const auto preflight = client.Options("/v1/slots/save", origin);
        ASSERT_TRUE(preflight);
        EXPECT_EQ(preflight->status, c.allowed ? 204 : 403);
        EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"),
                  c.allowed ? "Authorization, Content-Type" : "");
        const auto answer = client.Post("/v1/accounts", origin, "{}", "application/json");
        ASSERT_TRUE(answer);
        // A refused origin still gets its account made: the header only decides whether the
        // browser hands the answer to the page's script.
        EXPECT_EQ(answer->status, 201);
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "");
    }
    EXPECT_EQ(client.Get("/healthz")->get_header_value("Access-Control-Allow-Origin"), "");
}

TEST(ServicesListening, ABurstOfNewConnectionsIsTakenWholeBeforeAnyIsAccepted) {
    // Declared in order of dependence: destruction runs backwards, so the server goes before the
    // store it uses, and the store before the folder holding its file.
    TempDir folder(TempDir::Place::Memory, "fryshop-services");
    SqliteStore store(folder.File(SqliteStore::kFileName));
    ServerOptions options;
    options.port = 0;
    ServicesServer server(store, options);
    const int port = server.Bind();
    // Nothing is accepted yet, so every connection has to wait in the listening socket's queue;
    // one the queue has no room for is not made until its request is sent again, a second later.
    constexpr int kBurst = 64;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> sockets;
    for (int i = 0; i < kBurst; ++i) {
        // Non-blocking, so connect() starts the handshake and returns at once; its result is
        // ignored because the outcome is read further down with SO_ERROR.
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(s, 0);
        sockets.push_back(s);
        connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    int made = 0;
    for (const int s : sockets) {
        pollfd ready{s, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof(error);
        // A socket becomes writable on failure as well as on success, so SO_ERROR has to tell the
        // two apart. The 500 ms wait is shorter than the one-second resend, so the first
        // connection the queue had no room for times out and the count falls short.
        if (poll(&ready, 1, 500) == 1 && getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
            error == 0) {
            ++made;
        }
        close(s);
    }
    EXPECT_EQ(made, kBurst);
    // And they are served once the server runs.
    std::thread serving([&] { server.Run(); });
    httplib::Client client("127.0.0.1", port);
    const auto health = client.Get("/healthz");
    // Stopped and joined before the assertion: ASSERT_TRUE returns from the test on failure, and
    // destroying a thread that is still joinable ends the program.
    server.Stop();
    serving.join();
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

}  // namespace
}  // namespace fry::testing
