#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fry {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The application log. Every line goes to the console through spdlog and to the
// registered listeners (the remote log sink is one), on the thread that logged it.
class Log {
  public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Errors and exceptions logged since the last reset; tests use it to catch silent failures.
    static int ErrorCount();
    static void ResetCounters();

    // Console verbosity: "off", "error", "warning", "info", "debug".
    static void SetConsoleLevel(std::string_view level);
};

}  // namespace fry
