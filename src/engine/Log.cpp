#include "engine/Log.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "BuildSettings.h"
#include "engine/FileDescriptor.h"
#include "engine/FileKind.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

struct ListenerEntry {
    int id;
    Log::Listener fn;
};

struct EarlyLine {
    LogType type;
    std::string message;
    std::string stackTrace;
};

// A level by its name; none for a name that is not one (spdlog would read it as "off").
std::optional<spdlog::level::level_enum> ParseLevel(std::string_view name) {
    const spdlog::level::level_enum level = spdlog::level::from_str(std::string(name));
    if (level == spdlog::level::off && name != "off") {
        return std::nullopt;
    }
    return level;
}

struct LogState {
    std::mutex mutex;
    std::vector<ListenerEntry> listeners;
    int nextId = 1;
    // Lines kept for the first listener that asks for them; off once one has.
    std::deque<EarlyLine> early;
    bool earlyTaken = false;
    bool earlyResetRegistered = false;
    std::atomic<int> errors{0};
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    // Holds the file's sink: it can change while other threads log.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> files;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::string filePath;
    // The file's level; the console's is its sink's.
    spdlog::level::level_enum fileLevel = spdlog::level::info;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::warn);
        files = std::make_shared<spdlog::sinks::dist_sink_mt>();
        logger = std::make_shared<spdlog::logger>("fryshop", spdlog::sinks_init_list{console, files});
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Every line reaches the file at once, so that the last lines before a crash are there.
        logger->flush_on(spdlog::level::trace);
        if (const char* asked = std::getenv(Log::kLevelVariable); asked != nullptr && *asked != '\0') {
            if (const auto level = ParseLevel(asked)) {
                console->set_level(*level);
                fileLevel = *level;
            } else {
                logger->warn(
                    "{}={} is not a log level (off, critical, error, warning, info, debug, trace); "
                    "the defaults are used",
                    Log::kLevelVariable, asked);
            }
        }
        UpdateLevel();
    }

    // The logger lets through what any sink takes; each sink then keeps its own level.
    void UpdateLevel() {
        spdlog::level::level_enum lowest = console->level();
        if (file) {
            lowest = std::min(lowest, file->level());
        }
        logger->set_level(lowest);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// The log file follows the saves' rules: only a regular file is written (opened without
// waiting first, since a named pipe in its place would hold the start for ever), and only its
// player may read it. Runs before every opening of the file, the rotations' too.
void PrepareLogFile(const spdlog::filename_t& file) {
    const FileDescriptor fd(
        ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    if (fd.get() < 0) {
        throw std::runtime_error("cannot open " + file + ": " + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throw std::runtime_error("cannot look at " + file + ": " + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw std::runtime_error(file + " is " + FileKind::Of(info.st_mode) + ", not a regular file");
    }
    if ((info.st_mode & 077) != 0 && ::fchmod(fd.get(), 0600) != 0) {
        throw std::runtime_error("cannot make " + file + " private: " + std::strerror(errno));
    }
}

// A listener that logs would re-enter Write; such nested lines reach the console only.
thread_local bool inListener = false;

// A new run keeps its early lines again.
void ResetEarlyLines() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.early.clear();
    state.earlyTaken = false;
}

// The early lines belong to one run: a runtime that ends takes them along. Under the lock.
void EndEarlyLinesWithTheRun(LogState& state) {
    if (!state.earlyResetRegistered) {
        state.earlyResetRegistered = true;
        Runtime::RegisterStaticReset(&ResetEarlyLines);
    }
}

}  // namespace

std::string Log::Redact(std::string_view line) {
    std::string text(line);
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
    const std::string text = Redact(message);
    const std::string trace = Redact(stackTrace);
    LogState& state = State();
    switch (type) {
        case LogType::Log:
            state.logger->info("{}", text);
            break;
        case LogType::Warning:
            state.logger->warn("{}", text);
            break;
        case LogType::Assert:
        case LogType::Error:
        case LogType::Exception:
            state.errors.fetch_add(1);
            state.logger->error("{}", text);
            break;
    }
    if (inListener) {
        return;
    }
    std::vector<ListenerEntry> copy;
    {
        std::lock_guard lock(state.mutex);
        copy = state.listeners;
        if (!state.earlyTaken) {
            EndEarlyLinesWithTheRun(state);
            if (state.early.size() >= Log::kMaxEarlyLines) {
                state.early.pop_front();
            }
            state.early.push_back({type, text, trace});
        }
    }
    if (copy.empty()) {
        return;
    }
    inListener = true;
    for (auto& entry : copy) {
        entry.fn(text, trace, type);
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

int Log::AddListenerWithEarlierLines(Listener listener) {
    LogState& state = State();
    std::deque<EarlyLine> early;
    int id = 0;
    {
        // One step: a line logged meanwhile reaches the listener either way, never twice.
        std::lock_guard lock(state.mutex);
        id = state.nextId++;
        state.listeners.push_back({id, listener});
        early.swap(state.early);
        state.earlyTaken = true;
        EndEarlyLinesWithTheRun(state);
    }
    inListener = true;
    for (const EarlyLine& line : early) {
        listener(line.message, line.stackTrace, line.type);
    }
    inListener = false;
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

bool Log::SetConsoleLevel(std::string_view level) {
    LogState& state = State();
    const auto parsed = ParseLevel(level);
    if (!parsed) {
        Warning("'" + std::string(level) + "' is not a log level; the console keeps its own");
        return false;
    }
    std::lock_guard lock(state.mutex);
    state.console->set_level(*parsed);
    state.UpdateLevel();
    return true;
}

bool Log::KeepInFile(const std::string& file, std::size_t maxBytes, std::size_t keep) {
    LogState& state = State();
    std::shared_ptr<spdlog::sinks::sink> sink;
    try {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        // Rotating when opened: each run begins a file of its own.
        spdlog::file_event_handlers events;
        events.before_open = &PrepareLogFile;
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, maxBytes, keep, true, events);
    } catch (const std::exception& e) {
        Warning("The log cannot be kept in a file (" + std::string(e.what()) +
                "); the game goes on without one");
        return false;
    }
    sink->set_level(state.fileLevel);
    // The file outlives the day: its lines carry the date.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    {
        std::lock_guard lock(state.mutex);
        state.files->set_sinks({sink});
        state.file = sink;
        state.filePath = file;
        state.UpdateLevel();
    }
    return true;
}

std::string Log::FilePath() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.filePath;
}

}  // namespace fry
