#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fry {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The application log. Every line (the save password masked) goes to the console through
// spdlog, to the log file when one is kept (a regular file, private to the player), and to
// the registered listeners (the remote log sink is one), on the thread
// that logged it. FRYSHOP_LOG_LEVEL sets how much the console and the file take (one of
// "off", "critical", "error", "warning", "info", "debug", "trace"); by default the console
// takes warnings and the file also the info lines.
class Log {
  public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
    // The line with the save password masked: no line of the log quotes it, wherever it
    // goes (a data folder's path may hold it). Write does it; so does any other way out.
    static std::string Redact(std::string_view line);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    // AddListener, and the listener first gets the lines logged before the first such call
    // (the newest kMaxEarlyLines of them), so that a listener that starts after the game
    // (the remote log) also hears of what went wrong at the start. Later calls get none,
    // until the runtime ends.
    static int AddListenerWithEarlierLines(Listener listener);
    static constexpr std::size_t kMaxEarlyLines = 100;
    static void RemoveListener(int id);

    // Errors and exceptions logged since the last reset; tests use it to catch silent failures.
    static int ErrorCount();
    static void ResetCounters();

    static constexpr const char* kLevelVariable = "FRYSHOP_LOG_LEVEL";

    // Console verbosity, one of the level names above; a name that is not one is refused
    // (false, and said in the log).
    static bool SetConsoleLevel(std::string_view level);

    // Keeps the log in `file` too: every run starts a new file and the last `keep` runs'
    // files stay beside it (name.1.log is the run before), each cut at `maxBytes`. Its folder
    // is made. False, said on the console, when the file cannot be opened; a second call
    // moves the log to the new file.
    static bool KeepInFile(const std::string& file, std::size_t maxBytes = std::size_t{1} << 20,
                           std::size_t keep = 5);
    // The file the log is kept in; "" when none.
    static std::string FilePath();
};

}  // namespace fry
