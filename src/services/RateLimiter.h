#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace fry {

// At most `limit` events per key in each window of `windowSeconds` (fixed windows). Safe
// from several threads. Keys whose window is over are forgotten once many are kept.
class RateLimiter {
  public:
    RateLimiter(int limit, std::int64_t windowSeconds) : limit_(limit), window_(windowSeconds) {}

    // Counts one event of `key` at `now` (seconds); false when it is over the limit.
    bool Allow(const std::string& key, std::int64_t now);

  private:
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };
    static constexpr std::size_t kForgetAbove = 100000;

    const int limit_;
    const std::int64_t window_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace fry
