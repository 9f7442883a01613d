/*
 * Keeps one counting window per key under a mutex; a window opens with the key's first event after
 * the old one ends.
 */
#include "services/RateLimiter.h"

namespace fry {

bool RateLimiter::Allow(const std::string& key, std::int64_t now) {
    std::lock_guard lock(mutex_);
    if (windows_.size() > kForgetAbove) {
        std::erase_if(windows_, [&](const auto& entry) { return now - entry.second.start >= window_; });
    }
    Window& w = windows_[key];
    if (now - w.start >= window_) {
        w = Window{now, 0};
    }
    if (w.count >= limit_) {
        return false;
    }
    ++w.count;
    return true;
}

}  // namespace fry
