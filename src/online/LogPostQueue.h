#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/IPlatform.h"
#include "online/FakeWWW.h"

namespace fry {

// Posts form bodies to one address from a single background worker, so logging never
// waits for the network. The queue is bounded: when it is full the oldest waiting body
// is dropped and counted. The worker reports nothing through the log; failures are only
// counted, so a failing post can never feed the log it serves.
class LogPostQueue {
  public:
    static constexpr std::size_t kDefaultCapacity = 256;
    // How long the end of the queue (the game's exit) waits for the posts still to go.
    static constexpr std::chrono::milliseconds kExitWait{1000};

    LogPostQueue(std::string url, FakeWWW::Options options, std::size_t capacity = kDefaultCapacity);
    LogPostQueue(const LogPostQueue&) = delete;
    LogPostQueue& operator=(const LogPostQueue&) = delete;
    // Tries the bodies still queued, the last lines before exit among them, for at most
    // kExitWait; then the post in flight is cut off and what is left is dropped and counted.
    ~LogPostQueue();

    // Queues one body, to be sent while the network is in the given state.
    void Enqueue(std::string body, NetworkReachability reachability);

    // Waits until every queued body has been tried, or the time is up; true when idle.
    bool WaitIdle(std::chrono::milliseconds timeout);

    const std::string& url() const { return url_; }
    std::uint64_t sent() const;
    std::uint64_t failed() const;
    std::uint64_t dropped() const;

  private:
    struct Item {
        std::string body;
        NetworkReachability reachability;
    };

    void Run();

    const std::string url_;
    const FakeWWW::Options options_;
    const std::size_t capacity_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Item> items_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::uint64_t sent_ = 0;
    std::uint64_t failed_ = 0;
    std::uint64_t dropped_ = 0;
    std::thread worker_;
#ifdef __EMSCRIPTEN__
    // In the browser the page keeps the waiting bodies and posts them (web/LogPostQueue.cpp).
    int pageQueue_ = 0;
#endif
};

}  // namespace fry
