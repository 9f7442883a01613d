/*
 * Splits the processors this process may run on into separate sets for the database, the servers
 * and the load generator, and prints them as short ranges. ForServers reads the allowed list and
 * gives up when it is too short. Otherwise it deals the list out from the front, the database
 * first and the load last, and Describe formats the stored sets.
 */
#include "CpuLayout.h"

#include <sched.h>

#include <iterator>

namespace fry::bench {
namespace {

std::vector<int> Allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        // An empty list is below the minimum, so a failed query ends as nullopt in ForServers.
        return cpus;
    }
    for (std::size_t cpu = 0; cpu < static_cast<std::size_t>(CPU_SETSIZE); ++cpu) {
        if (CPU_ISSET(cpu, &set)) {
            cpus.push_back(static_cast<int>(cpu));
        }
    }
    return cpus;
}

// "8-9", "12-14", "0,2,4": runs of neighbours joined.
std::string Ranges(const std::vector<int>& cpus) {
    std::string text;
    for (std::size_t i = 0; i < cpus.size();) {
        std::size_t j = i;
        // Needs ascending input: for 0,1,2,5 j stops at the 2, giving "0-2", and the next run
        // starts at 5.
        while (j + 1 < cpus.size() && cpus[j + 1] == cpus[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ",") + std::to_string(cpus[i]);
        if (j > i) {
            text += "-" + std::to_string(cpus[j]);
        }
        i = j + 1;
    }
    return text;
}

}  // namespace

std::optional<CpuLayout> CpuLayout::ForServers(std::size_t servers) {
    const std::vector<int> cpus = Allowed();
    const std::size_t others = servers * kServerCpus + kLoadCpus;
    // Two servers make others 2 x 2 + 3 = 7, so 13 processors are the fewest accepted.
    if (cpus.size() < others + kMinDatabaseCpus) {
        return std::nullopt;
    }
    CpuLayout layout;
    auto next = cpus.begin();
    const auto take = [&next](std::size_t count) {
        std::vector<int> part(next, std::next(next, static_cast<std::ptrdiff_t>(count)));
        std::advance(next, static_cast<std::ptrdiff_t>(count));
        return part;
    };
    layout.database_ = take(cpus.size() - others);
    for (std::size_t s = 0; s < servers; ++s) {
        layout.servers_.push_back(take(kServerCpus));
    }
    layout.load_ = take(kLoadCpus);
    return layout;
}

std::string CpuLayout::Describe(std::size_t servers) const {
    std::string text = "database " + Ranges(database_) + ", server";
    text += servers == 1 ? "" : "s";
    for (std::size_t s = 0; s < servers && s < servers_.size(); ++s) {
        text += " " + Ranges(servers_[s]);
    }
    return text + ", load " + Ranges(load_);
}

}  // namespace fry::bench
