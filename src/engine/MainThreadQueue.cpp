/*
 * Posted work collects in a vector under the mutex, and count_ mirrors its size so that Drain can
 * skip the lock on an idle frame.
 */
#include "engine/MainThreadQueue.h"

#include <utility>

namespace fry {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) {
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    count_.store(pending_.size(), std::memory_order_release);
}

std::size_t MainThreadQueue::DrainPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch by swap lets the work run after the lock is released, so work that
        // posts again does not deadlock.
        batch.swap(pending_);
        count_.store(0, std::memory_order_release);
    }
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    count_.store(0, std::memory_order_release);
}

}  // namespace fry
