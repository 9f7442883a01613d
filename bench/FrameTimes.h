#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fry {

// The times of a benchmark's frames, reported as their median, 99th percentile and worst.
class FrameTimes {
  public:
    void Add(double milliseconds) { ms_.push_back(milliseconds); }
    std::size_t size() const { return ms_.size(); }

    void Report(benchmark::State& state) {
        if (ms_.empty()) {
            return;
        }
        std::sort(ms_.begin(), ms_.end());
        const auto at = [&](double q) {
            return ms_[std::min(ms_.size() - 1,
                                static_cast<std::size_t>(q * static_cast<double>(ms_.size())))];
        };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = ms_.back();
    }

  private:
    std::vector<double> ms_;
};

}  // namespace fry
