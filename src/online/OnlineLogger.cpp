/*
 * Turns application log lines into form posts and hands them to a background queue. Awake
 * registers Post as a log listener on the platforms that send; from there a line goes through
 * FormatMessage, Log and Sink, which makes the queue on first need. The endpoint, options and
 * queue live in one process-wide state behind a mutex, apart from the component, so lines can be
 * posted from other threads and after the component is gone. Queues are destroyed and warnings are
 * logged with that mutex released, because both can take time or lead back into Sink.
 */
#include "online/OnlineLogger.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>
#include <utility>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

// The configured flag tells an endpoint left empty on purpose, which keeps logging off, from one
// not chosen yet, which Sink fills with the default.
struct SinkState {
    std::mutex mutex;
    bool configured = false;
    std::string endpoint;
    FakeWWW::Options options;
    std::shared_ptr<LogPostQueue> queue;
};

SinkState& State() {
    static SinkState state;
    return state;
}

NetworkReachability Reachability() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->platform().InternetReachability()
                              : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

// One trailing slash of the server is dropped so that the path does not begin with two. An empty
// build setting stays empty, which Sink takes as logging turned off.
std::string OnlineLogger::DefaultEndpoint() {
    const std::string server = build::kLogServer;
    if (server.empty()) {
        return {};
    }
    return (server.back() == '/' ? server.substr(0, server.size() - 1) : server) + "/postLog";
}

bool OnlineLogger::IsSecureEndpoint(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("https://", 0) == 0) {
        return true;
    }
    constexpr std::string_view kPlain = "http://";
    if (lower.rfind(kPlain, 0) != 0) {
        return false;
    }
    // The host of the authority, after any user part ("http://127.0.0.1@example.org" goes
    // to example.org) and without the port.
    std::string_view authority = std::string_view(lower).substr(kPlain.size());
    // The path, query and fragment go first, so that an '@' or ':' inside them cannot be taken for
    // part of the authority.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    if (host.rfind('[', 0) == 0) {
        // The brackets stay on, since an IPv6 host holds colons of its own. Without a closing
        // bracket find gives npos, npos + 1 is 0, and the empty host is refused further down.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    // 127.x.y.z written as four decimal numbers.
    if (host.rfind("127.", 0) != 0) {
        return false;
    }
    int parts = 0;
    std::size_t digits = 0;
    for (const char c : host) {
        if (c == '.') {
            if (digits == 0 || digits > 3) {
                return false;
            }
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 3 && digits >= 1 && digits <= 3;
}

// Takes the new settings without making a queue: the next call of Sink judges the endpoint and
// starts a worker if it may be used.
void OnlineLogger::Configure(std::string endpoint, FakeWWW::Options options) {
    Runtime::RegisterStaticReset(&OnlineLogger::ResetStatics);
    std::shared_ptr<LogPostQueue> old;
    {
        SinkState& state = State();
        std::lock_guard lock(state.mutex);
        state.configured = true;
        state.endpoint = std::move(endpoint);
        state.options = std::move(options);
        old = std::move(state.queue);
    }
    // The old worker finishes outside the lock, so logging goes on meanwhile.
    old.reset();
}

// Callers get shared ownership, so a queue that Configure or ResetStatics replaces meanwhile stays
// alive until they have finished with it.
std::shared_ptr<LogPostQueue> OnlineLogger::Sink() {
    SinkState& state = State();
    std::string refused;
    {
        std::lock_guard lock(state.mutex);
        if (!state.configured) {
            state.configured = true;
            state.endpoint = DefaultEndpoint();
        }
        // The endpoint is judged once, when its queue would be made: every line asks.
        if (state.queue || state.endpoint.empty()) {
            return state.queue;
        }
        if (IsSecureEndpoint(state.endpoint)) {
            state.queue = std::make_shared<LogPostQueue>(state.endpoint, state.options);
            return state.queue;
        }
        // Emptying the endpoint is what ends the recursion: the warning below comes back here
        // through the listener, finds no endpoint and returns null. It also keeps later lines from
        // repeating the warning.
        refused = std::exchange(state.endpoint, std::string());
    }
    // Said once, outside the lock: the warning itself reaches this sink's listener.
    fry::Log::Warning("The log server " + refused +
                      " is not HTTPS: the log would travel in clear text, so it is not sent");
    return nullptr;
}

void OnlineLogger::Log(const std::string& message) {
    if (auto sink = Sink()) {
        // Redact has to see the plain text, so it runs before the percent-encoding. The full
        // ::fry::Log is needed because plain Log means this member function here.
        sink->Enqueue("log=" + FakeWWW::Escape(::fry::Log::Redact(message)), Reachability());
    }
}

std::optional<std::string> OnlineLogger::FormatMessage(const std::string& logString,
                                                       const std::string& stackTrace, LogType type) {
    std::string_view prefix;
    switch (type) {
        case LogType::Error:
            prefix = "<p class='error'>Error</p> : ";
            break;
        case LogType::Assert:
            prefix = "Assert : ";
            break;
        case LogType::Warning:
            prefix = "Warning : ";
            break;
        case LogType::Log:
            prefix = "Log : ";
            break;
        case LogType::Exception:
            prefix = "<p class='error'>Exception</p> : ";
            break;
        default:
            // A kind outside the five above yields no message, and Post then sends nothing.
            return std::nullopt;
    }
    return std::string(prefix) + logString + "</br></br>" + stackTrace;
}

void OnlineLogger::Post(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (auto message = FormatMessage(logString, stackTrace, type)) {
        Log(*message);
    }
}

void OnlineLogger::HandleAppLogs(const std::string& logString, const std::string& stackTrace, LogType type) {
    Post(logString, stackTrace, type);
}

void OnlineLogger::Awake() {
    Runtime::RegisterStaticReset(&OnlineLogger::ResetStatics);
    const RuntimePlatform platform = gameObject()->runtime().platform().Platform();
    const bool phone = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
    // A browser page counts as a desktop: it sends only when asked to.
    const bool desktop = platform == RuntimePlatform::LinuxPlayer ||
                         platform == RuntimePlatform::WindowsPlayer ||
                         platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::WebGLPlayer;
    // listenOnDesktop is read at this moment alone; setting it later does not start or stop a
    // listener that is already decided.
    if (phone || (desktop && listenOnDesktop)) {
        // Lines may be logged on any thread and after this component is gone (a listener
        // copy can still be running), so the listener holds nothing of the component.
        // Also the lines logged before the logger existed: an unreadable save is found then.
        listenerId_ = fry::Log::AddListenerWithEarlierLines(&OnlineLogger::Post);
    }
}

void OnlineLogger::OnDestroy() {
    // An id of 0 means that Awake registered nothing; clearing it makes a second call harmless.
    if (listenerId_ != 0) {
        fry::Log::RemoveListener(listenerId_);
        listenerId_ = 0;
    }
}

// Puts the state back to unconfigured, so the next Sink starts from the build's default again. The
// queue is moved out and released after the lock, since its destructor may wait for posts still to
// go and would hold up other threads that log.
void OnlineLogger::ResetStatics() {
    listenOnDesktop = false;
    std::shared_ptr<LogPostQueue> old;
    {
        SinkState& state = State();
        std::lock_guard lock(state.mutex);
        state.configured = false;
        state.endpoint.clear();
        state.options = {};
        old = std::move(state.queue);
    }
    old.reset();
}

}  // namespace fry
