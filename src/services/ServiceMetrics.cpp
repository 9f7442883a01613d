/*
 * Counts requests, slot writes and log lines in memory and renders the totals as text for a
 * Prometheus scrape. The counting methods and Text share one mutex, so a scrape sees no
 * half-counted request. Nothing is written to disk: the counters start from zero with each new
 * object.
 */
#include "services/ServiceMetrics.h"

#include <fmt/format.h>

namespace fry {

void ServiceMetrics::CountRequest(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex_);
    ++requests_[{route, status}];
    // The buckets are cumulative, as Prometheus expects, so there is no break after the first
    // match. A request of 0.003 s raises the eight buckets from 0.005 up; one of 2 s raises none
    // and shows only in count_, which Text prints as the +Inf bucket.
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        if (seconds <= kBuckets[i]) {
            ++buckets_[i];
        }
    }
    ++count_;
    sum_ += seconds;
    if (status >= 500) {
        ++errors_;
    }
}

void ServiceMetrics::CountSlotWrite(bool replaced, bool conflict) {
    std::lock_guard lock(mutex_);
    ++(replaced ? replaced_ : keptStored_);
    // A conflict is counted besides the outcome, not instead of it: one write can raise both.
    if (conflict) {
        ++conflicts_;
    }
}

void ServiceMetrics::CountLogLine() {
    std::lock_guard lock(mutex_);
    ++logLines_;
}

std::string ServiceMetrics::Text(const std::string& store) const {
    std::lock_guard lock(mutex_);
    std::string out;
    out += "# HELP fryshop_requests_total Requests answered, by route and status.\n";
    out += "# TYPE fryshop_requests_total counter\n";
    for (const auto& [key, n] : requests_) {
        // Doubled braces are fmt's escape for a literal one. The route goes in unescaped, so it
        // must hold no quote or backslash.
        out += fmt::format("fryshop_requests_total{{route=\"{}\",status=\"{}\"}} {}\n", key.first, key.second,
                           n);
    }
    out += "# HELP fryshop_request_seconds How long requests took to answer.\n";
    out += "# TYPE fryshop_request_seconds histogram\n";
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        out += fmt::format("fryshop_request_seconds_bucket{{le=\"{}\"}} {}\n", kBuckets[i], buckets_[i]);
    }
    out += fmt::format("fryshop_request_seconds_bucket{{le=\"+Inf\"}} {}\n", count_);
    out += fmt::format("fryshop_request_seconds_sum {}\n", sum_);
    out += fmt::format("fryshop_request_seconds_count {}\n", count_);
    out += "# HELP fryshop_slot_writes_total Slot writes stored, by which copy stayed current.\n";
    out += "# TYPE fryshop_slot_writes_total counter\n";
    out += fmt::format("fryshop_slot_writes_total{{outcome=\"replaced\"}} {}\n", replaced_);
    out += fmt::format("fryshop_slot_writes_total{{outcome=\"kept_stored\"}} {}\n", keptStored_);
    out +=
        "# HELP fryshop_slot_conflicts_total Slot writes made from an older version than the current one.\n";
    out += "# TYPE fryshop_slot_conflicts_total counter\n";
    out += fmt::format("fryshop_slot_conflicts_total {}\n", conflicts_);
    out += "# HELP fryshop_errors_total Requests answered with a server error.\n";
    out += "# TYPE fryshop_errors_total counter\n";
    out += fmt::format("fryshop_errors_total {}\n", errors_);
    out += "# HELP fryshop_log_lines_total Log lines taken at /postLog.\n";
    out += "# TYPE fryshop_log_lines_total counter\n";
    out += fmt::format("fryshop_log_lines_total {}\n", logLines_);
    out += "# HELP fryshop_store_info The storage backend.\n";
    out += "# TYPE fryshop_store_info gauge\n";
    out += fmt::format("fryshop_store_info{{backend=\"{}\"}} 1\n", store);
    return out;
}

}  // namespace fry
