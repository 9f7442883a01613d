#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace fry {
namespace {

struct ListenerEntry {
    int id;
    Log::Listener fn;
};

struct LogState {
    std::mutex mutex;
    std::vector<ListenerEntry> listeners;
    int nextId = 1;
    std::atomic<int> errors{0};
    std::shared_ptr<spdlog::logger> console;

    LogState() {
        console = spdlog::stderr_color_mt("fryshop");
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        const char* level = std::getenv("FRYSHOP_LOG_LEVEL");
        console->set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// A listener that logs would re-enter Write; such nested lines reach the console only.
thread_local bool inListener = false;

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogType::Exception, message, stackTrace);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = State();
    switch (type) {
        case LogType::Log:
            state.console->info("{}", message);
            break;
        case LogType::Warning:
            state.console->warn("{}", message);
            break;
        case LogType::Assert:
        case LogType::Error:
        case LogType::Exception:
            state.errors.fetch_add(1);
            state.console->error("{}", message);
            break;
    }
    if (inListener) {
        return;
    }
    std::vector<ListenerEntry> copy;
    {
        std::lock_guard lock(state.mutex);
        copy = state.listeners;
    }
    if (copy.empty()) {
        return;
    }
    inListener = true;
    const std::string msg(message);
    const std::string stack(stackTrace);
    for (auto& entry : copy) {
        entry.fn(msg, stack, type);
    }
    inListener = false;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

int Log::ErrorCount() {
    return State().errors.load();
}

void Log::ResetCounters() {
    State().errors.store(0);
}

void Log::SetConsoleLevel(std::string_view level) {
    State().console->set_level(spdlog::level::from_str(std::string(level)));
}

}  // namespace fry
