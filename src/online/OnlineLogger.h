#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "online/FakeWWW.h"
#include "online/LogPostQueue.h"

namespace fry {

// Sends the application's log to the log collection server, one form post per message
// ("log=" and the percent-encoded message). On phones every log line is sent; on the
// desktop and in a browser only when `listenOnDesktop` is set (the game sets it from its
// configuration); in the editor never. Posting happens on one background worker (in a
// browser through fetch), so a log line never waits for the network. The server address is a build setting;
// empty turns it off.
class OnlineLogger : public Component {
  public:
    // Also listen on desktop players. Set before the logger's object becomes active.
    static inline bool listenOnDesktop = false;

    // Where posts go and how: by default the build's log server + "/postLog".
    // An empty endpoint turns remote logging off. Replaces the worker.
    static void Configure(std::string endpoint, FakeWWW::Options options = {});
    static std::string DefaultEndpoint();
    // Whether posts may go to `url`: HTTPS, or plain HTTP to this machine only (127.0.0.0/8,
    // localhost, [::1]), since a plain log post crosses the network in clear text. Any
    // other endpoint turns remote logging off, with a warning.
    static bool IsSecureEndpoint(const std::string& url);

    // Posts "log=" + `message` to the log endpoint.
    static void Log(const std::string& message);

    // The text posted for a log line of that kind, or nothing for kinds that are not sent.
    static std::optional<std::string> FormatMessage(const std::string& logString,
                                                    const std::string& stackTrace, LogType type);

    // The application-log listener: formats the line and posts it.
    void HandleAppLogs(const std::string& logString, const std::string& stackTrace, LogType type);

    // The worker in use, or null while logging is off; tests wait on it.
    static std::shared_ptr<LogPostQueue> Sink();

    static void ResetStatics();

    void Awake() override;
    void OnDestroy() override;

  private:
    static void Post(const std::string& logString, const std::string& stackTrace, LogType type);

    int listenerId_ = 0;
};

}  // namespace fry
