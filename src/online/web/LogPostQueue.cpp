#include "online/LogPostQueue.h"

#include <emscripten.h>

#include <utility>

// The browser's side of the queue: the waiting bodies and the counts live in the page, and
// the bodies go out one after another through fetch, each when the one before has been
// answered, so that no frame ever waits for the network.
// clang-format off
EM_JS(int, fry_log_queue_open, (const char* url, int capacity), {
    const queues = (Module.fryLogQueues = Module.fryLogQueues || {list: {}, next: 1});
    const id = queues.next++;
    queues.list[id] = {url: UTF8ToString(url), capacity: capacity, waiting: [], busy: false, stopped: false,
                       sent: 0, failed: 0, dropped: 0};
    return id;
})
EM_JS(void, fry_log_queue_post, (int id, const char* body, int offline), {
    const q = Module.fryLogQueues.list[id];
    if (!q || q.stopped) {
        if (q) q.dropped++;
        return;
    }
    if (q.waiting.length >= q.capacity) {
        q.waiting.shift();
        q.dropped++;
    }
    q.waiting.push({body: UTF8ToString(body), offline: offline !== 0});
    const next = () => {
        if (q.busy || q.stopped || q.waiting.length === 0) return;
        const item = q.waiting.shift();
        // Without a network nothing is sent; that is neither a post nor a failure.
        if (item.offline) {
            next();
            return;
        }
        q.busy = true;
        const done = (ok) => {
            q.busy = false;
            if (ok) q.sent++; else q.failed++;
            next();
        };
        fetch(q.url, {method: 'POST', mode: 'no-cors', body: item.body, keepalive: true, redirect: 'error',
                      headers: {'Content-Type': 'application/x-www-form-urlencoded'}})
            .then((r) => done(r.ok || r.type === 'opaque'), () => done(false));
    };
    next();
})
EM_JS(void, fry_log_queue_close, (int id), {
    const q = Module.fryLogQueues.list[id];
    q.stopped = true;
    q.dropped += q.waiting.length;
    q.waiting = [];
})
EM_JS(double, fry_log_queue_count, (int id, int which), {
    const q = Module.fryLogQueues.list[id];
    return which === 0 ? q.sent : which === 1 ? q.failed : which === 2 ? q.dropped
         : (q.busy || q.waiting.length > 0 ? 0 : 1);
})
// clang-format on

namespace fry {
namespace {
enum Count { kSent, kFailed, kDropped, kIdle };

std::uint64_t CountOf(int queue, Count which) {
    return static_cast<std::uint64_t>(fry_log_queue_count(queue, which));
}
}  // namespace

LogPostQueue::LogPostQueue(std::string url, FakeWWW::Options options, std::size_t capacity)
    : url_(std::move(url)), options_(std::move(options)), capacity_(capacity == 0 ? 1 : capacity) {
    pageQueue_ = fry_log_queue_open(url_.c_str(), static_cast<int>(capacity_));
}

LogPostQueue::~LogPostQueue() {
    fry_log_queue_close(pageQueue_);
}

void LogPostQueue::Enqueue(std::string body, NetworkReachability reachability) {
    fry_log_queue_post(pageQueue_, body.c_str(), reachability == NetworkReachability::NotReachable ? 1 : 0);
}

// There is no waiting on the page's one thread: this tells whether the queue is idle now.
bool LogPostQueue::WaitIdle(std::chrono::milliseconds) {
    return CountOf(pageQueue_, kIdle) != 0;
}

std::uint64_t LogPostQueue::sent() const {
    return CountOf(pageQueue_, kSent);
}

std::uint64_t LogPostQueue::failed() const {
    return CountOf(pageQueue_, kFailed);
}

std::uint64_t LogPostQueue::dropped() const {
    return CountOf(pageQueue_, kDropped);
}

}  // namespace fry
