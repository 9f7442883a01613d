#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "online/ServicesCall.h"
#include "online/ServicesReply.h"

namespace fry {

// Sends ServicesCalls to one server without ever making the caller wait: on the desktop a
// worker thread makes them one after another with libcurl (certificates checked, no
// redirects); in the browser the page's fetch does (web/ServicesHttp.cpp). Each call's
// `done` runs once, on the worker (or the page's event loop), with the reply. Nothing is
// logged here: the calls carry secrets.
class ServicesHttp {
  public:
    using Done = std::function<void(const ServicesReply&)>;

    struct Options {
        // PEM file of the certificate authorities to trust; empty uses the system's.
        std::string caBundle;
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
    };

    // How long the end (the game's exit) waits for the calls still to go, the last cloud
    // write among them.
    static constexpr std::chrono::milliseconds kExitWait{2000};

    // `baseUrl` as ServicesAddress reads it.
    ServicesHttp(std::string baseUrl, Options options);
    ServicesHttp(const ServicesHttp&) = delete;
    ServicesHttp& operator=(const ServicesHttp&) = delete;
    // Waits up to kExitWait for the queued calls, then cuts the one in flight off; calls
    // that never went get no `done`.
    ~ServicesHttp();

    // A call without a method sends nothing: its `done` only runs in its turn.
    void Send(ServicesCall call, Done done);
    // Waits until every call sent so far has had its `done`, or the time is up; true when idle.
    bool WaitIdle(std::chrono::milliseconds timeout);

    const std::string& baseUrl() const { return baseUrl_; }

  private:
    const std::string baseUrl_;
    const Options options_;
#ifdef __EMSCRIPTEN__
    // In the browser the page's fetch makes the calls, and its event loop runs each `done`
    // (web/ServicesHttp.cpp); the calls under way are the page's, by this owner's id.
    int pageOwner_ = 0;
#else
    struct Item {
        ServicesCall call;
        Done done;
    };

    void Run();
    ServicesReply Perform(const ServicesCall& call) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Item> items_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
#endif
};

}  // namespace fry
