#include "online/OnlineLogger.h"

#include <mutex>
#include <string_view>
#include <utility>

#include "BuildSettings.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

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

// The save password must never leave the device, even when some line quotes it.
std::string Redact(std::string text) {
    const std::string_view secret = build::kSavePassword;
    if (secret.empty()) {
        return text;
    }
    constexpr std::string_view kMask = "[redacted]";
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
    return text;
}

NetworkReachability Reachability() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->platform().InternetReachability()
                              : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

std::string OnlineLogger::DefaultEndpoint() {
    const std::string server = build::kLogServer;
    if (server.empty()) {
        return {};
    }
    return (server.back() == '/' ? server.substr(0, server.size() - 1) : server) + "/postLog";
}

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

std::shared_ptr<LogPostQueue> OnlineLogger::Sink() {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.configured) {
        state.configured = true;
        state.endpoint = DefaultEndpoint();
    }
    if (state.endpoint.empty()) {
        return nullptr;
    }
    if (!state.queue) {
        state.queue = std::make_shared<LogPostQueue>(state.endpoint, state.options);
    }
    return state.queue;
}

void OnlineLogger::Log(const std::string& message) {
    if (auto sink = Sink()) {
        sink->Enqueue("log=" + FakeWWW::Escape(Redact(message)), Reachability());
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
    if (phone || (desktop && listenOnDesktop)) {
        // Lines may be logged on any thread and after this component is gone (a listener
        // copy can still be running), so the listener holds nothing of the component.
        listenerId_ = fry::Log::AddListener(&OnlineLogger::Post);
    }
}

void OnlineLogger::OnDestroy() {
    if (listenerId_ != 0) {
        fry::Log::RemoveListener(listenerId_);
        listenerId_ = 0;
    }
}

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
