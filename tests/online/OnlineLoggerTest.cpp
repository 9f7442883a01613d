/*
 * Drives the remote logger with real HTTPS posts to a local server and checks what arrives there.
 * A log line becomes a prefixed message, is form-encoded as a single field and is posted in the
 * background, so the tests wait for the server or for the sink to go idle before they read counts
 * or requests. The fixture supplies a certificate authority, a server it signed for and request
 * options that trust it. Platform, reachability and endpoint are set before the logger component
 * is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "LocalHttpsServer.h"
#include "TestCertificates.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "online/FakeWWW.h"
#include "online/LogPostQueue.h"
#include "online/OnlineLogger.h"

namespace fry {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpsServer;

constexpr auto kWait = 20s;  // generous: the CI machine is small

// Returns 0 to 15 for a hex digit of either case and -1 for anything else, which FormDecode uses
// to tell a real escape from a stray percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Reads a form field value back as a server does.
std::string FormDecode(const std::string& encoded) {
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '+') {
            out.push_back(' ');
        } else if (encoded[i] == '%' && i + 2 < encoded.size() && HexValue(encoded[i + 1]) >= 0 &&
                   HexValue(encoded[i + 2]) >= 0) {
            // "%3A" gives 3 * 16 + 10 = 58, a colon. The loop's own step passes the percent sign
            // and i += 2 passes the two digits. A cut-off or malformed escape such as "%3" or
            // "%zz" fails the test above and is copied as it stands.
            out.push_back(static_cast<char>(HexValue(encoded[i + 1]) * 16 + HexValue(encoded[i + 2])));
            i += 2;
        } else {
            out.push_back(encoded[i]);
        }
    }
    return out;
}

// The message of a "log=" body, or a marker when the body has another shape.
std::string LoggedMessage(const std::string& body) {
    // The search for '&' runs on the encoded body: an ampersand inside the message must arrive as
    // %26, so a bare one means that the message was split into a second field.
    if (body.rfind("log=", 0) != 0 || body.find('&') != std::string::npos) {
        return "<not a single log field: " + body + ">";
    }
    return FormDecode(body.substr(4));
}

class OnlineLoggerTest : public ::testing::Test {
  protected:
    // Uses temp_ and then certs_, so those members must stay declared before server_. The bundle
    // set here makes clients that use options_ trust this authority.
    OnlineLoggerTest() : certs_(temp_.path(), "good"), server_(certs_.certFile, certs_.keyFile) {
        options_.caBundle = certs_.caFile;
    }

    // A runtime on a phone with the network up, the logger pointed at the test server.
    void StartLogger(RuntimePlatform platform, NetworkReachability network,
                     const LocalHttpsServer* server = nullptr) {
        // Ends the runtime of an earlier call, if there is one, before building the new one.
        h_.emplace();
        h_->platform().platform = platform;
        h_->platform().reachability = network;
        OnlineLogger::Configure((server != nullptr ? *server : server_).Url("/postLog"), options_);
        h_->runtime().CreateObject("Logger")->AddComponent<OnlineLogger>();
    }

    bool Flush() {
        auto sink = OnlineLogger::Sink();
        // No sink means nothing can be waiting, so that counts as flushed. Otherwise the result is
        // false if the sink is still busy after kWait.
        return sink == nullptr || sink->WaitIdle(kWait);
    }

    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& r : server_.Requests()) {
            out.push_back(LoggedMessage(r.body));
        }
        return out;
    }

    TempDir temp_;
    testing::TestCertificates certs_;
    LocalHttpsServer server_;
    FakeWWW::Options options_;
    // Last, so that the runtime (and with it the logger's worker) ends before the servers.
    std::optional<HeadlessRuntime> h_;
};

TEST_F(OnlineLoggerTest, WarningIsPostedAsOneEncodedFormField) {
    StartLogger(RuntimePlatform::Android, NetworkReachability::ReachableViaCarrierDataNetwork);
    Log::Warning("low oil");
    ASSERT_TRUE(server_.WaitForRequests(1, kWait));
    // The server has the request before the client has its answer. Waiting for the sink as well
    // lets the post finish, so that sent() is final when it is read below.
    ASSERT_TRUE(Flush());

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/postLog");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].contentLength, std::to_string(requests[0].body.size()));
    // The raw body is compared first, so that a matching mistake in FormDecode cannot hide a wrong
    // encoding. Spaces are %20 here, not the '+' that form encoding also allows.
    EXPECT_EQ(requests[0].body, "log=Warning%20%3A%20low%20oil%3C%2Fbr%3E%3C%2Fbr%3E");
    EXPECT_EQ(LoggedMessage(requests[0].body), "Warning : low oil</br></br>");
    EXPECT_EQ(OnlineLogger::Sink()->sent(), 1u);
}

TEST_F(OnlineLoggerTest, EveryKindArrivesExactlyAsLogged) {
    StartLogger(RuntimePlatform::IPhonePlayer, NetworkReachability::ReachableViaLocalAreaNetwork);
    // The texts hold the characters that form encoding gives a meaning to. An unescaped '&' would
    // start a new field, and an unescaped '+' would be read back as a space.
    Log::Info("gold=100&crystal=5");
    Log::Error("50% + 50% off");
    Log::Write(LogType::Assert, "never");
    Log::Exception("닭이 다 탔어요", "at Fry()\nat Update()");
    Log::Warning("기름 온도가 낮습니다 ★");
    OnlineLogger::Log("plain é");
    ASSERT_TRUE(server_.WaitForRequests(6, kWait));
    ASSERT_TRUE(Flush());

    const std::vector<std::string> expected = {
        "Log : gold=100&crystal=5</br></br>",
        "<p class='error'>Error</p> : 50% + 50% off</br></br>",
        "Assert : never</br></br>",
        "<p class='error'>Exception</p> : 닭이 다 탔어요</br></br>at Fry()\nat Update()",
        "Warning : 기름 온도가 낮습니다 ★</br></br>",
        "plain é",
    };
    // Comparing the whole list also fixes the order of arrival. A stack trace follows the two
    // breaks directly, and text given straight to OnlineLogger::Log gets neither prefix nor
    // breaks.
    EXPECT_EQ(Messages(), expected);
}

TEST_F(OnlineLoggerTest, SavePasswordNeverLeavesTheDevice) {
    StartLogger(RuntimePlatform::Android, NetworkReachability::ReachableViaLocalAreaNetwork);
    const std::string secret = build::kSavePassword;
    // The secret stands in the line twice, so that masking just the first one would still fail.
    // The last check makes sure that the rest of the line is posted, not dropped.
    Log::Error("decrypt failed with " + secret + " twice: " + secret);
    ASSERT_TRUE(server_.WaitForRequests(1, kWait));
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].find(secret), std::string::npos);
    EXPECT_NE(messages[0].find("decrypt failed with"), std::string::npos);
}

TEST_F(OnlineLoggerTest, WhoListensDependsOnThePlatform) {
    struct Case {
        RuntimePlatform platform;
        bool listenOnDesktop;
        bool posts;
    };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, false, false}, {RuntimePlatform::WindowsPlayer, false, false},
        {RuntimePlatform::Editor, false, false},      {RuntimePlatform::Editor, true, false},
        {RuntimePlatform::LinuxPlayer, true, true},   {RuntimePlatform::Android, false, true},
    };
    // All cases share one server whose request list keeps growing, so the expected number is a
    // running total: 0, 0, 0, 0, 1, 2.
    std::size_t expectedPosts = 0;
    for (const Case& c : cases) {
        // The last digit of the trace number is the listenOnDesktop flag and the digits before it
        // are the platform.
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + c.listenOnDesktop);
        HeadlessRuntime h;
        h.platform().platform = c.platform;
        h.platform().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        OnlineLogger::Configure(server_.Url("/postLog"), options_);
        // This setting is static and outlives the runtime, so each case writes it. The last case
        // leaves it false for the tests that run afterwards in the same process.
        OnlineLogger::listenOnDesktop = c.listenOnDesktop;
        h.runtime().CreateObject("Logger")->AddComponent<OnlineLogger>();
        Log::Warning("line");
        ASSERT_TRUE(Flush());
        expectedPosts += c.posts ? 1 : 0;
        EXPECT_EQ(server_.Requests().size(), expectedPosts);
    }
}

TEST_F(OnlineLoggerTest, NoNetworkSendsNothing) {
    StartLogger(RuntimePlatform::Android, NetworkReachability::NotReachable);
    Log::Warning("offline line");
    OnlineLogger::Log("offline direct");
    ASSERT_TRUE(Flush());
    EXPECT_EQ(server_.Connections(), 0);
    // A line skipped for want of a network counts as neither sent nor failed. The sink itself
    // exists here, unlike with an empty endpoint.
    EXPECT_EQ(OnlineLogger::Sink()->sent(), 0u);
    EXPECT_EQ(OnlineLogger::Sink()->failed(), 0u);

    FakeWWW::Options offline = options_;
    offline.reachability = NetworkReachability::NotReachable;
    // The same rule holds one layer down: a request whose options say that the network is
    // unreachable opens no connection, even though the server is up.
    const FakeWWW direct(server_.Url("/postLog"), true, "log=x", offline);
    EXPECT_EQ(direct.text, "");
    EXPECT_EQ(server_.Connections(), 0);
}

TEST_F(OnlineLoggerTest, ServerWithAnUntrustedCertificateIsRefused) {
    testing::TestCertificates other(temp_.path(), "other");
    // This server's certificate names the same address as the good one, but another authority
    // signed it. Only the check against options_.caBundle can therefore refuse it.
    LocalHttpsServer impostor(other.certFile, other.keyFile);

    const FakeWWW direct(impostor.Url("/postLog"), true, "log=x", options_);
    EXPECT_EQ(direct.text, "");
    EXPECT_FALSE(direct.error.empty());
    // Without this wait the request list could be empty just because the connection was still
    // under way.
    ASSERT_TRUE(impostor.WaitForFinishedConnections(1, kWait));
    EXPECT_TRUE(impostor.Requests().empty());

    // Through the logger: the failure is counted, and produces no log line of its own
    // that could be posted again.
    StartLogger(RuntimePlatform::Android, NetworkReachability::ReachableViaLocalAreaNetwork, &impostor);
    // Atomic, because a line logged by the posting thread would reach this listener from there.
    // The expected total of 1 is the warning itself.
    std::atomic<int> lines{0};
    const int listener = Log::AddListener([&](const std::string&, const std::string&, LogType) { ++lines; });
    Log::Warning("to the wrong server");
    ASSERT_TRUE(Flush());
    Log::RemoveListener(listener);
    EXPECT_EQ(lines.load(), 1);
    EXPECT_EQ(OnlineLogger::Sink()->failed(), 1u);
    EXPECT_TRUE(impostor.Requests().empty());
    // The impostor is a local and goes before the fixture's members do, so the runtime that posts
    // to it has to be ended here.
    h_.reset();
}

TEST_F(OnlineLoggerTest, EmptyEndpointTurnsRemoteLoggingOff) {
    HeadlessRuntime h;
    h.platform().platform = RuntimePlatform::Android;
    h.platform().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    OnlineLogger::Configure("", options_);
    h.runtime().CreateObject("Logger")->AddComponent<OnlineLogger>();
    Log::Warning("nowhere to go");
    EXPECT_EQ(OnlineLogger::Sink(), nullptr);
    EXPECT_EQ(server_.Connections(), 0);
}

// A line logged before the logger exists (the unreadable save is found then) is posted
// once the logger starts, and only once.
TEST_F(OnlineLoggerTest, LinesFromBeforeTheLoggerArePostedToo) {
    h_.emplace();
    h_->platform().platform = RuntimePlatform::Android;
    h_->platform().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Log::Error("found before the logger");
    OnlineLogger::Configure(server_.Url("/postLog"), options_);
    h_->runtime().CreateObject("Logger")->AddComponent<OnlineLogger>();
    Log::Warning("after");
    // Both lines are already logged when this second component starts. If it replayed the earlier
    // lines once more, the counts below would be 2.
    h_->runtime().CreateObject("Second")->AddComponent<OnlineLogger>();
    ASSERT_TRUE(Flush());
    const auto messages = Messages();
    ASSERT_EQ(std::count(messages.begin(), messages.end(),
                         "<p class='error'>Error</p> : found before the logger</br></br>"),
              1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Warning : after</br></br>"), 1);
}

// Plain HTTP would carry the log in clear text: only this machine may be reached so.
TEST(OnlineLoggerEndpoint, PlainHttpIsRefusedExceptOnThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://logs.example.org/postLog", true},
        {"HTTPS://logs.example.org/postLog", true},
        {"http://127.0.0.1:8080/postLog", true},
        {"http://127.12.0.3/postLog", true},
        {"http://localhost/postLog", true},
        {"http://[::1]:9/postLog", true},
        {"http://logs.example.org/postLog", false},
        {"http://127.0.0.1@logs.example.org/postLog", false},
        {"http://127.0.0.1.example.org/postLog", false},
        {"http://localhost.example.org/postLog", false},
        {"http://10.0.0.1/postLog", false},
        {"ftp://127.0.0.1/postLog", false},
        {"logs.example.org/postLog", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(OnlineLogger::IsSecureEndpoint(url), allowed) << url;
    }
    HeadlessRuntime h;
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](const std::string& m, const std::string&, LogType type) {
        if (type == LogType::Warning) {
            warnings.push_back(m);
        }
    });
    OnlineLogger::Configure("http://logs.example.org/postLog");
    EXPECT_EQ(OnlineLogger::Sink(), nullptr);
    // Asked twice on purpose: a refused endpoint must give a null sink each time but warn only
    // once.
    EXPECT_EQ(OnlineLogger::Sink(), nullptr);
    Log::RemoveListener(listener);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is not HTTPS"), std::string::npos);
}

TEST(OnlineLoggerEndpoint, FollowsTheBuildSetting) {
    const std::string server = build::kLogServer;
    // An empty setting must give an empty endpoint, which turns posting off, and not a bare
    // "/postLog".
    EXPECT_EQ(OnlineLogger::DefaultEndpoint(), server.empty() ? "" : server + "/postLog");
}

TEST(OnlineLoggerFormat, KindsAndPrefixes) {
    EXPECT_EQ(OnlineLogger::FormatMessage("low oil", "", LogType::Warning), "Warning : low oil</br></br>");
    EXPECT_EQ(OnlineLogger::FormatMessage("m", "s", LogType::Log), "Log : m</br></br>s");
    // 99 is no known kind, so there is no prefix for it and no message at all.
    EXPECT_EQ(OnlineLogger::FormatMessage("m", "", static_cast<LogType>(99)), std::nullopt);
}

// A full queue drops its oldest bodies while one post is stuck on the network, and logging
// does not wait for it.
TEST_F(OnlineLoggerTest, FullQueueDropsTheOldestAndCountsThem) {
    LogPostQueue queue(server_.Url("/postLog"), options_, 2);
    server_.Hold();
    queue.Enqueue("log=first", NetworkReachability::ReachableViaLocalAreaNetwork);
    // The first body must have left the queue before the others come, or it would take one of the
    // two places. Bodies 2 and 3 then fill the queue, and 4, 5 and 6 push out 2, 3 and 4, which
    // makes three dropped.
    ASSERT_TRUE(server_.WaitForRequests(1, kWait));
    for (const char* body : {"log=2", "log=3", "log=4", "log=5", "log=6"}) {
        queue.Enqueue(body, NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    EXPECT_EQ(queue.dropped(), 3u);
    server_.Release();
    ASSERT_TRUE(queue.WaitIdle(kWait));

    std::vector<std::string> bodies;
    for (const auto& r : server_.Requests()) {
        bodies.push_back(r.body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"log=first", "log=5", "log=6"}));
    EXPECT_EQ(queue.sent(), 3u);
}

// At exit the lines still queued, the last ones before it, are posted all the same.
TEST_F(OnlineLoggerTest, TheEndStillPostsTheLastLines) {
    auto queue = std::make_unique<LogPostQueue>(server_.Url("/postLog"), options_);
    for (const char* body : {"log=1", "log=2", "log=last"}) {
        queue->Enqueue(body, NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    queue.reset();
    // Read with no wait, since the destructor must not return before the queued bodies are
    // delivered.
    ASSERT_EQ(server_.Requests().size(), 3u);
    EXPECT_EQ(server_.Requests().back().body, "log=last");
}

// A server that takes a post and never answers holds the exit up for about a second, not
// for the post's connect and transfer time-outs.
TEST_F(OnlineLoggerTest, TheEndWaitsOnlyBrieflyForAStalledServer) {
    auto queue = std::make_unique<LogPostQueue>(server_.Url("/postLog"), options_);
    server_.Hold();
    queue->Enqueue("log=stuck", NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(server_.WaitForRequests(1, kWait));
    queue->Enqueue("log=behind", NetworkReachability::ReachableViaLocalAreaNetwork);
    const auto start = std::chrono::steady_clock::now();
    queue.reset();
    // The time is taken before the server is released, so that a late answer cannot shorten it.
    // The 5 s limit leaves a slow machine ample room above the expected second.
    const auto waited = std::chrono::steady_clock::now() - start;
    server_.Release();
    EXPECT_LT(waited, 5s) << "the post's own time-outs are " << options_.connectTimeoutSeconds << " and "
                          << options_.totalTimeoutSeconds << " s";
}

TEST_F(OnlineLoggerTest, RequestResultsFillTextOnlyOnSuccess) {
    // Echoes the request method, so that one address can show whether GET or POST was sent.
    LocalHttpsServer replying(certs_.certFile, certs_.keyFile, [](const LocalHttpsServer::Request& r) {
        if (r.path == "/missing") {
            return LocalHttpsServer::Response{404, "no such page", "text/plain"};
        }
        if (r.path == "/latin") {
            return LocalHttpsServer::Response{200, "caf\xE9", "text/plain; charset=ISO-8859-1"};
        }
        return LocalHttpsServer::Response{200, "주문 " + r.method, "text/plain; charset=utf-8"};
    });
    options_.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    const FakeWWW get(replying.Url("/hello"), false, "", options_);
    EXPECT_EQ(get.text, "주문 GET");
    EXPECT_EQ(get.status, 200);
    const FakeWWW post(replying.Url("/hello"), true, "a=1", options_);
    EXPECT_EQ(post.text, "주문 POST");
    const FakeWWW missing(replying.Url("/missing"), false, "", options_);
    // The 404 answer has a body, yet text stays empty and only status tells what happened.
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(missing.status, 404);
    const FakeWWW latin(replying.Url("/latin"), false, "", options_);
    // The server sends the single byte E9, declared as ISO-8859-1. The text must hold the UTF-8
    // form, C3 A9, so the charset in the content type has to be honoured.
    EXPECT_EQ(latin.text, "café");
    const FakeWWW otherScheme("file:///etc/hostname", false, "", options_);
    EXPECT_EQ(otherScheme.text, "");
    EXPECT_FALSE(otherScheme.error.empty());
}

TEST(FakeWWWEscape, EncodesEveryReservedByte) {
    EXPECT_EQ(FakeWWW::Escape("a-b._~Z9"), "a-b._~Z9");
    EXPECT_EQ(FakeWWW::Escape("a b&c=d+e%"), "a%20b%26c%3Dd%2Be%25");
    // Escaping works on bytes, not characters: this one character is three bytes in UTF-8 and
    // becomes three escapes.
    EXPECT_EQ(FakeWWW::Escape("닭"), "%EB%8B%AD");
    EXPECT_EQ(FakeWWW::Escape(""), "");
}

}  // namespace
}  // namespace fry
