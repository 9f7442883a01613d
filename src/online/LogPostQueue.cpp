/*
 * Posts queued texts one at a time from a worker thread, so Enqueue does not wait for the network.
 * The mutex guards the queue, the counters and the busy flag, and is released during a post. wake_
 * tells the worker of new items or of stopping, while idle_ tells waiters that the queue is empty
 * and no post is running. The destructor gives the remaining items limited time, then cancels and
 * joins the worker.
 */
#include "online/LogPostQueue.h"

#include <utility>

namespace fry {

// A capacity of 0 becomes 1, since Enqueue would otherwise remove an item from an empty queue.
LogPostQueue::LogPostQueue(std::string url, FakeWWW::Options options, std::size_t capacity)
    : url_(std::move(url)), options_(std::move(options)), capacity_(capacity == 0 ? 1 : capacity) {
    // Started in the body, once the members exist, because Run uses them at once.
    worker_ = std::thread([this] { Run(); });
}

LogPostQueue::~LogPostQueue() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        // A stalled server must not hold the game's exit up for its time-outs.
        idle_.wait_for(lock, kExitWait, [this] { return items_.empty() && !busy_; });
        // Only waiting items count as dropped; a post cut short by cancel_ is counted by Run.
        dropped_ += items_.size();
        items_.clear();
        cancel_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void LogPostQueue::Enqueue(std::string body, NetworkReachability reachability) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ++dropped_;
            return;
        }
        // A full queue gives up its oldest item: with capacity 2 holding A and B, adding C leaves
        // B and C.
        if (items_.size() >= capacity_) {
            items_.pop_front();
            ++dropped_;
        }
        items_.push_back({std::move(body), reachability});
    }
    wake_.notify_one();
}

bool LogPostQueue::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the item being posted has already left it, and busy_ stands
    // for that one.
    return idle_.wait_for(lock, timeout, [this] { return items_.empty() && !busy_; });
}

std::uint64_t LogPostQueue::sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::uint64_t LogPostQueue::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::uint64_t LogPostQueue::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void LogPostQueue::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
        // Stopping alone does not end the loop, so queued items are still posted until the queue
        // is empty or cancel_ is set.
        if (items_.empty() || cancel_) {
            break;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        busy_ = true;
        lock.unlock();

        FakeWWW::Options options = options_;
        options.reachability = item.reachability;
        options.cancel = &cancel_;
        // Without a network nothing is sent; that is neither a post nor a failure.
        const bool offline = item.reachability == NetworkReachability::NotReachable;
        const FakeWWW request(url_, true, item.body, options);
        const bool ok = request.error.empty();

        lock.lock();
        busy_ = false;
        if (ok) {
            ++sent_;
        } else if (!offline) {
            ++failed_;
        }
        if (items_.empty()) {
            idle_.notify_all();
        }
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace fry
