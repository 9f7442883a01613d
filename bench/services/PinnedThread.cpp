/*
 * Pins the calling thread for the object's lifetime: the constructor saves the old processor set
 * before narrowing it, and the destructor undoes only the steps that the two flags record as done.
 */
#include "PinnedThread.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fry::bench {

PinnedThread::PinnedThread(const std::vector<int>& cpus, bool realTime) {
    CPU_ZERO(&before_);
    if (cpus.empty()) {
        return;
    }
    if (sched_getaffinity(0, sizeof(before_), &before_) != 0) {
        throw std::runtime_error(std::string("cannot read the thread's processors: ") + std::strerror(errno));
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) {
        CPU_SET(static_cast<std::size_t>(cpu), &set);
    }
    if (sched_setaffinity(0, sizeof(set), &set) != 0) {
        throw std::runtime_error(std::string("cannot pin the thread: ") + std::strerror(errno));
    }
    pinned_ = true;
    // Round robin: parts of one priority on one processor still take turns.
    const sched_param priority{sched_get_priority_min(SCHED_RR)};
    // A refused priority is no error: the thread stays pinned and realTime_ stays false.
    realTime_ = realTime && sched_setscheduler(0, SCHED_RR, &priority) == 0;
}

PinnedThread::~PinnedThread() {
    if (realTime_) {
        const sched_param ordinary{0};
        sched_setscheduler(0, SCHED_OTHER, &ordinary);
    }
    // After an empty list before_ holds no processors, so it must not be applied.
    if (pinned_) {
        sched_setaffinity(0, sizeof(before_), &before_);
    }
}

}  // namespace fry::bench
