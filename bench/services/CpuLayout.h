#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fry::bench {

// Processor sets for a load run that stands in for separate machines on one: the database,
// each server process and the load generator get sets of their own, so that one part's work
// cannot take another's processors. A server process gets as many processors whether it runs
// alone or beside a second one.
class CpuLayout {
  public:
    static constexpr std::size_t kServerCpus = 2;
    static constexpr std::size_t kLoadCpus = 3;
    // The database gets the rest, at least this many.
    static constexpr std::size_t kMinDatabaseCpus = 6;

    // The layout for `servers` server processes on the processors this process may use, or
    // nullopt when they are too few.
    static std::optional<CpuLayout> ForServers(std::size_t servers);

    const std::vector<int>& Database() const { return database_; }
    const std::vector<int>& Server(std::size_t index) const { return servers_.at(index); }
    const std::vector<int>& Load() const { return load_; }
    // "database 0-7, servers 8-9 10-11, load 12-14", naming the first `servers` servers.
    std::string Describe(std::size_t servers) const;

  private:
    std::vector<int> database_;
    std::vector<std::vector<int>> servers_;
    std::vector<int> load_;
};

}  // namespace fry::bench
