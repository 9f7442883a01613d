/*
 * Closures from other threads pile up in one vector behind a mutex, and Drain takes the whole
 * vector in one swap before running it.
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
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Leaves the mutex free while the work runs, since work that posts again would otherwise
        // lock it twice.
        batch.swap(pending_);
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
}

}  // namespace fry
