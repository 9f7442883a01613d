#pragma once

#include <sched.h>

#include <vector>

namespace fry::bench {

// While it lives, the calling thread runs only on the given processors, and so does every
// program and thread it starts meanwhile (they keep the set after it goes). An empty set
// changes nothing. With `realTime`, and where the system allows it (root, CAP_SYS_NICE),
// they also run at the lowest real-time priority, ahead of the machine's ordinary work: on a
// shared machine a processor set is only a machine of its own when nothing else waits on it.
class PinnedThread {
  public:
    PinnedThread(const std::vector<int>& cpus, bool realTime);
    PinnedThread(const PinnedThread&) = delete;
    PinnedThread& operator=(const PinnedThread&) = delete;
    ~PinnedThread();

    // Whether the real-time priority was granted.
    bool realTime() const { return realTime_; }

  private:
    cpu_set_t before_;
    bool pinned_ = false;
    bool realTime_ = false;
};

}  // namespace fry::bench
