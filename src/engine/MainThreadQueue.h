#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace fry {

// Work handed to the main thread. SDK completions and events arrive on whatever thread
// the SDK likes; they are posted here and run by the owner's Drain, called once per frame
// from the main thread (typically a component's Update). Posting is safe from any thread.
// Most frames nothing was posted, and then Drain takes no lock.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs the work posted before this call, in posting order. Work posted while it runs
    // (also by the work itself) waits for the next Drain, so one frame never loops forever.
    // Returns how many ran.
    std::size_t Drain() {
        // Work posted after this look waits for the next frame, as it would behind the lock.
        return count_.load(std::memory_order_acquire) == 0 ? 0 : DrainPosted();
    }
    std::size_t Pending() const;
    void Clear();

  private:
    std::size_t DrainPosted();

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // The size of pending_, readable without the lock.
    std::atomic<std::size_t> count_{0};
};

}  // namespace fry
