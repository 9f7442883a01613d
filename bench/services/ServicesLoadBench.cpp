// The game-services server under load: 1,000 simulated players, each signed in with its
// own device, write and read their slot "save" (a real packed record, a day further each
// time) through a pool of keep-alive connections, against the built fryshop-services on
// SQLite and on PostgreSQL with one and with two server processes. Reported: slot writes
// a second, the writes' p50 and p99 latency, and the processors each part kept busy
// (processor seconds over wall seconds). Goals: SQLite with one server at least 2,000
// writes/s at a p99 of 50 ms or less; two PostgreSQL servers 1.5 times one.
//
// On one machine the database, the servers and the load generator take one another's
// processors, which says little about servers on machines of their own. So, when the
// machine has enough processors, the PostgreSQL runs are made again ("/pinned") with each
// part on a processor set of its own (CpuLayout, named in the run's label), a server getting
// as many in the one-server run as each of the two in the other, at real-time priority where
// that is allowed (other work on the machine then waits for them, not they for it); and once
// more with the database's files in memory, as the disk too is the machine's.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CpuLayout.h"
#include "PinnedThread.h"
#include "ProcessTimes.h"
#include "engine/headless/TempDir.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"
#include "support/PostgresCluster.h"
#include "support/ServerProcess.h"

namespace {

using fry::bench::CpuLayout;
using fry::bench::PinnedThread;
using fry::bench::ProcessTimes;
using fry::testing::ServerProcess;
using nlohmann::json;

constexpr int kPlayers = 1000;
constexpr int kRounds = 8;
// Connections per server process, as many as its threads: a keep-alive connection holds one.
constexpr int kConnections = 16;

struct Player {
    std::string auth;
    std::int64_t base = 0;
    std::int32_t date = 20200101;
};

std::string Packed(std::int32_t date) {
    fry::MainSave record;
    record.inGameDate = date;
    record.shopName = "Load Shop";
    return fry::ClassPackager::ClassToStringOrNull(record);
}

std::vector<Player> SignUp(const ServerProcess& server) {
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<Player> players(kPlayers);
    for (Player& p : players) {
        const auto r = client.Post("/v1/accounts", R"({"shopName":"Load Shop"})", "application/json");
        if (!r || r->status != 201) {
            throw std::runtime_error("sign-up failed");
        }
        const auto answer = json::parse(r->body);
        p.auth =
            "Bearer " + answer["deviceId"].get<std::string>() + "." + answer["secret"].get<std::string>();
    }
    return players;
}

double Percentile(std::vector<double>& sorted, double q) {
    const auto index = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

double OwnSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds so far of the database (its server process and backends; none for
// SQLite, which works inside the server), of the server processes and of the load generator.
struct Usage {
    double database = 0.0;
    double servers = 0.0;
    double load = 0.0;
};

Usage Measure(pid_t database, const std::vector<const ServerProcess*>& servers) {
    Usage usage;
    usage.database = database > 0 ? ProcessTimes::OfTree(database) : 0.0;
    for (const ServerProcess* server : servers) {
        usage.servers += ProcessTimes::Of(server->pid());
    }
    usage.load = OwnSeconds();
    return usage;
}

// Every player writes and reads its slot kRounds times; the connections take players in turn.
// The load's threads run on `loadCpus` (all processors when it is empty); `label` names the
// layout in the output.
void Load(benchmark::State& state, const std::vector<const ServerProcess*>& servers, pid_t database,
          const std::vector<int>& loadCpus, const std::string& label) {
    std::vector<Player> players = SignUp(*servers.front());
    std::vector<std::string> texts;
    for (int d = 0; d < kRounds; ++d) {
        texts.push_back(Packed(20200102 + d));
    }
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> writes{0};
    std::atomic<long> failures{0};
    std::string firstFailure;
    const auto fail = [&](const char* what, const httplib::Result& r) {
        ++failures;
        std::lock_guard lock(mutex);
        if (firstFailure.empty()) {
            firstFailure = std::string(what) + " " +
                           (r ? std::to_string(r->status) + " " + r->body : httplib::to_string(r.error()));
        }
    };
    double seconds = 0.0;
    Usage before;
    Usage after;
    for (auto _ : state) {
        const PinnedThread pinned(loadCpus, true);
        before = Measure(database, servers);
        std::atomic<int> next{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> connections;
        for (std::size_t s = 0; s < servers.size(); ++s) {
            for (int c = 0; c < kConnections; ++c) {
                connections.emplace_back([&, s] {
                    httplib::Client client("127.0.0.1", servers[s]->port());
                    client.set_keep_alive(true);
                    client.set_tcp_nodelay(true);
                    std::vector<double> mine;
                    for (int task = next++; task < kPlayers * kRounds; task = next++) {
                        Player& p = players[static_cast<std::size_t>(task % kPlayers)];
                        const int round = task / kPlayers;
                        const httplib::Headers auth{{"Authorization", p.auth}};
                        const std::string body =
                            json{{"base", p.base}, {"text", texts[static_cast<std::size_t>(round)]}}.dump();
                        const auto t0 = std::chrono::steady_clock::now();
                        const auto w = client.Put("/v1/slots/save", auth, body, "application/json");
                        mine.push_back(
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                        if (!w || w->status != 200) {
                            fail("write", w);
                            continue;
                        }
                        p.base = json::parse(w->body)["version"].get<std::int64_t>();
                        ++writes;
                        const auto r = client.Get("/v1/slots/save", auth);
                        if (!r || r->status != 200) {
                            fail("read", r);
                        }
                    }
                    std::lock_guard lock(mutex);
                    latencies.insert(latencies.end(), mine.begin(), mine.end());
                });
            }
        }
        for (auto& t : connections) {
            t.join();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        after = Measure(database, servers);
        state.SetIterationTime(seconds);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["writes/s"] = static_cast<double>(writes.load()) / seconds;
    state.counters["p50_ms"] = Percentile(latencies, 0.50) * 1000.0;
    state.counters["p99_ms"] = Percentile(latencies, 0.99) * 1000.0;
    state.counters["failed"] = static_cast<double>(failures.load());
    state.counters["db_cores"] = (after.database - before.database) / seconds;
    state.counters["server_cores"] = (after.servers - before.servers) / seconds;
    state.counters["load_cores"] = (after.load - before.load) / seconds;
    state.SetLabel(firstFailure.empty() ? label : label + "; first failure: " + firstFailure);
}

std::vector<std::string> ServerArguments(std::vector<std::string> store) {
    store.insert(store.end(),
                 {"--port", "0", "--threads", std::to_string(kConnections), "--log-level", "warn"});
    return store;
}

void BM_SqliteOneServer(benchmark::State& state) {
    fry::TempDir folder(fry::TempDir::Place::Disk, "fryshop-services-bench");
    ServerProcess server(ServerArguments({"--data", folder.File("data")}));
    Load(state, {&server}, 0, {}, "unpinned");
}

// `servers` server processes on one PostgreSQL database, its files on disk or in memory;
// with a layout, each part on its processors, the one-server run taking the first server's.
void PostgresServers(benchmark::State& state, std::size_t servers, const std::optional<CpuLayout>& layout,
                     fry::TempDir::Place place) {
    std::optional<PinnedThread> pinned;
    if (layout) {
        pinned.emplace(layout->Database(), true);
    }
    const bool realTime = pinned && pinned->realTime();
    fry::testing::PostgresCluster cluster(true, place);
    const std::string database = cluster.NewDatabase();
    std::vector<std::unique_ptr<ServerProcess>> processes;
    for (std::size_t s = 0; s < servers; ++s) {
        if (layout) {
            pinned.reset();
            pinned.emplace(layout->Server(s), true);
        }
        processes.push_back(std::make_unique<ServerProcess>(ServerArguments({"--postgres", database})));
    }
    pinned.reset();
    std::vector<const ServerProcess*> targets;
    for (const auto& p : processes) {
        targets.push_back(p.get());
    }
    Load(state, targets, cluster.ServerPid(), layout ? layout->Load() : std::vector<int>{},
         (layout ? layout->Describe(servers) : "unpinned") + (realTime ? ", real-time priority" : "") +
             (place == fry::TempDir::Place::Memory ? ", database files in memory" : ""));
}

void Register(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Register("BM_SqliteOneServer", BM_SqliteOneServer);
    using Place = fry::TempDir::Place;
    Register("BM_PostgresOneServer",
             [](benchmark::State& s) { PostgresServers(s, 1, std::nullopt, Place::Disk); });
    Register("BM_PostgresTwoServers",
             [](benchmark::State& s) { PostgresServers(s, 2, std::nullopt, Place::Disk); });
    // One layout for all the pinned runs: the same processors for the database, the first
    // server and the load. This disk is shared with whatever else the machine does, so the
    // pinned runs are made once more with the database's files in memory.
    const std::optional<CpuLayout> layout = CpuLayout::ForServers(2);
    if (layout) {
        for (const Place place : {Place::Disk, Place::Memory}) {
            const std::string suffix = place == Place::Disk ? "/pinned" : "/pinned_db_in_memory";
            Register("BM_PostgresOneServer" + suffix,
                     [layout, place](benchmark::State& s) { PostgresServers(s, 1, layout, place); });
            Register("BM_PostgresTwoServers" + suffix,
                     [layout, place](benchmark::State& s) { PostgresServers(s, 2, layout, place); });
        }
    } else {
        std::fprintf(stderr,
                     "too few processors to give the database, two servers and the load sets of their own "
                     "(%zu needed): the PostgreSQL runs are made unpinned only\n",
                     2 * CpuLayout::kServerCpus + CpuLayout::kLoadCpus + CpuLayout::kMinDatabaseCpus);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
