#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace fry {

// The server's figures, written in Prometheus' text format for /metrics: requests by
// route and status, their latency as a histogram, slot writes by outcome, conflicts,
// server errors and log lines taken. Safe from several threads.
class ServiceMetrics {
  public:
    void CountRequest(const std::string& route, int status, double seconds);
    void CountSlotWrite(bool replaced, bool conflict);
    void CountLogLine();
    // The text of /metrics; `store` names the storage backend.
    std::string Text(const std::string& store) const;

    // The histogram's upper bounds, in seconds.
    static constexpr std::array<double, 10> kBuckets = {0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,  0.1,    0.25,  0.5,  1.0};

  private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::array<std::uint64_t, kBuckets.size()> buckets_{};
    std::uint64_t count_ = 0;
    double sum_ = 0.0;
    std::uint64_t replaced_ = 0;
    std::uint64_t keptStored_ = 0;
    std::uint64_t conflicts_ = 0;
    std::uint64_t errors_ = 0;
    std::uint64_t logLines_ = 0;
};

}  // namespace fry
