/*
 * Turns the command line into a running game server or a listing of posted logs. Run parses the
 * options into one Settings, blocks the stop signals, sets up logging to stderr and opens the
 * store, which it then hands to Serve or ListLogs. The signals have to be blocked before the store
 * or the server starts a thread, because Serve collects them with sigwait on a thread of its own.
 * An exception from opening the store or from the chosen job is logged and becomes exit status 1.
 */
#include "ServicesCli.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <pthread.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "BuildSettings.h"
#include "app/cli/CommandLine.h"
#include "services/PostgresStore.h"
#include "services/ServicesServer.h"
#include "services/SqliteStore.h"
#include "services/StoreError.h"

namespace fry {
namespace {

// Filled by the option parser. Once Run has passed its own check, exactly one of `data` and
// `postgres` is non-empty, and OpenStore and StoreName choose the database by that.
struct Settings {
    std::string data;
    std::string postgres;
    ServerOptions server;
    std::string logLevel = "info";
    std::size_t lines = 50;
    bool syncEveryWrite = false;
};

// The server makes its database where none is; the operator's listing only reads one, so a
// mistyped folder is said rather than answered with an empty database made there.
std::unique_ptr<ServiceStore> OpenStore(const Settings& settings, bool make) {
    if (!settings.postgres.empty()) {
        return std::make_unique<PostgresStore>(settings.postgres, settings.server.threads);
    }
    const std::string file = (std::filesystem::path(settings.data) / SqliteStore::kFileName).string();
    if (make) {
        // Makes missing parent folders too, and accepts a folder that is already there.
        std::filesystem::create_directories(settings.data);
    } else if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("there is no database at " + file + " (a server started with --data " +
                                 settings.data + " makes it)");
    }
    return std::make_unique<SqliteStore>(file);
}

// Where the store is, for the log: never the connection text, which may hold a password.
std::string StoreName(const Settings& settings) {
    if (!settings.postgres.empty()) {
        return "PostgreSQL";
    }
    return "SQLite in " + (std::filesystem::path(settings.data) / SqliteStore::kFileName).string();
}

// Prints one line per entry: UTC time, sender's address, escaped text. An entry with `at` 0 begins
// 1970-01-01T00:00:00Z. The escaping keeps a line break inside a posted text from looking like a
// new entry.
int ListLogs(ServiceStore& store, std::size_t count) {
    for (const LogLine& line : store.RecentLogs(count)) {
        const std::time_t at = static_cast<std::time_t>(line.at);
        std::tm utc{};
        gmtime_r(&at, &utc);
        std::cout << fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {}\n", utc, line.address,
                                 ServicesCli::Printable(line.text));
    }
    return 0;
}

// The stop signals, blocked in every thread (those made later inherit it) and awaited
// by one of their own.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// Binds first, announces the address, then starts the waiting thread and serves on the calling
// thread until Run returns. A Bind that throws therefore leaves no unjoined thread behind, whose
// destruction would end the process.
int Serve(ServiceStore& store, const Settings& settings) {
    sigset_t signals = StopSignals();
    ServicesServer server(store, settings.server);
    // The port reported below is the one Bind returns, not the one asked for, which may be 0.
    const int port = server.Bind();
    const bool tls = !settings.server.tlsCertificate.empty();
    // Goes to stdout whatever the log level, and std::endl flushes it, so a program reading
    // through a pipe sees the address at once.
    std::cout << fmt::format("fryshop-services listening on {}://{}:{} ({})", tls ? "https" : "http",
                             settings.server.host, port, StoreName(settings))
              << std::endl;
    spdlog::info("listening on {}:{}, {} threads, {}", settings.server.host, port, settings.server.threads,
                 StoreName(settings));

    // Holds `signals` and `server` by reference; the join below keeps both alive for as long as
    // the thread uses them.
    std::thread stopper([&] {
        int signal = 0;
        // Takes a pending signal instead of letting its default action end the process, which
        // works only while the signals are blocked in every thread.
        sigwait(&signals, &signal);
        spdlog::info("signal {}: finishing the requests in flight, then stopping", signal);
        server.Stop();
    });
    server.Run();
    // Run also ends without a signal when the listening socket fails: wake the waiter.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    spdlog::info("stopped");
    return 0;
}

}  // namespace

// Works byte by byte: a line feed becomes \x0a, and a two-byte UTF-8 letter such as é becomes
// \xc3\xa9. The backslash is escaped as \x5c, so a posted text that spells out \x0a can't be
// confused with a real line feed.
std::string ServicesCli::Printable(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and print with a minus sign
        // instead of as two hex digits.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += ch;
        }
    }
    return out;
}

int ServicesCli::Run(int argc, char** argv) {
    Settings settings;
    CLI::App app("FryShop's game-services server: accounts, cloud saves and the log collection",
                 "fryshop-services");
    app.set_version_flag("--version", std::string("fryshop-services ") + build::kVersion);
    // Lets options of the main command follow the subcommand, as in `logs --data DIR`. Subcommands
    // take this over when they are added, so it has to come before add_subcommand.
    app.fallthrough();
    auto* data = app.add_option("--data", settings.data, "Folder of the SQLite database (made when missing)");
    auto* postgres =
        app.add_option("--postgres", settings.postgres,
                       "libpq connection text of a PostgreSQL database shared by several servers "
                       "(keep the password in a password file, not here)");
    data->excludes(postgres);
    app.add_flag("--sync-every-write", settings.syncEveryWrite,
                 "SQLite: flush every write to the disk before answering (slower; by default a power cut may "
                 "take back the last moments' writes)")
        ->needs(data);
    app.add_option("--host", settings.server.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", settings.server.port, "Port to listen on; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--threads", settings.server.threads, "Requests served at once")
        ->capture_default_str()
        ->check(CLI::Range(1, 1024));
    auto* cert = app.add_option("--tls-cert", settings.server.tlsCertificate, "PEM certificate: serve HTTPS")
                     ->check(CLI::ExistingFile);
    auto* key = app.add_option("--tls-key", settings.server.tlsKey, "PEM private key of --tls-cert")
                    ->check(CLI::ExistingFile);
    // Each requires the other, so half a pair is a usage error and Serve can tell HTTPS from HTTP
    // by the certificate alone.
    cert->needs(key);
    key->needs(cert);
    app.add_option("--allow-origin", settings.server.allowedOrigins,
                   "A web page's origin (https://play.example.org) whose scripts may call the server: the "
                   "browser game's; may be given several times");
    app.add_flag("--behind-proxy", settings.server.behindProxy,
                 "Take the client's address from X-Forwarded-For (set it only behind a proxy that sets it)");
    app.add_option("--log-level", settings.logLevel, "trace, debug, info, warn, error or off")
        ->capture_default_str()
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    auto* logs = app.add_subcommand("logs", "List the newest log lines posted to /postLog, oldest first");
    logs->add_option("-n,--lines", settings.lines, "How many")
        ->capture_default_str()
        ->check(CLI::Range(1, 100000));
    app.set_version_flag("--version", std::string("fryshop-services ") + build::kVersion);
    CommandLine::Prepare(app);
    // A status means the program ends here with that exit code; an empty optional means there is
    // work to do.
    if (const std::optional<int> status = CommandLine::Parse(app, argc, argv)) {
        return *status;
    }

    // The parser only refuses both databases together; having neither is caught here, for `logs`
    // as well as for serving.
    if (settings.data.empty() && settings.postgres.empty()) {
        std::cerr << "fryshop-services: give --data DIR (SQLite) or --postgres CONNINFO\n";
        return CommandLine::kUsageError;
    }
    // Before any thread starts (the store's own among them).
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Logging to stderr keeps stdout for the listing and the listening line.
    auto logger = spdlog::stderr_color_mt("fryshop-services");
    spdlog::set_default_logger(logger);
    // The option's check has limited the name to known ones; from_str would turn an unknown name
    // into "off".
    spdlog::set_level(spdlog::level::from_str(settings.logLevel));
    try {
        // Only serving may create the database. The store is owned here and so outlives the server
        // that Serve builds on it.
        const std::unique_ptr<ServiceStore> store = OpenStore(settings, !logs->parsed());
        if (logs->parsed()) {
            return ListLogs(*store, settings.lines);
        }
        return Serve(*store, settings);
    } catch (const std::exception& e) {
        spdlog::critical("{}", e.what());
        return 1;
    }
}

}  // namespace fry
