// The game-services server under load: 1,000 simulated players, each signed in with its
// own device, write and read their slot "save" (a real packed record, a day further each
// time) through a pool of keep-alive connections, against the built fryshop-services on
// SQLite and on PostgreSQL with one and with two server processes. Reported: slot writes
// a second and the writes' p50 and p99 latency. Goals: SQLite with one server at least
// 2,000 writes/s at a p99 of 50 ms or less; two PostgreSQL servers 1.5 times one.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/TempDir.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"
#include "support/PostgresCluster.h"
#include "support/ServerProcess.h"

namespace {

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

// Every player writes and reads its slot kRounds times; the connections take players in turn.
void Load(benchmark::State& state, const std::vector<const ServerProcess*>& servers) {
    std::vector<Player> players = SignUp(*servers.front());
    std::vector<std::string> texts;
    for (int d = 0; d < kRounds; ++d) {
        texts.push_back(Packed(20200102 + d));
    }
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> writes{0};
    std::atomic<long> failures{0};
    double seconds = 0.0;
    for (auto _ : state) {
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
                            ++failures;
                            continue;
                        }
                        p.base = json::parse(w->body)["version"].get<std::int64_t>();
                        ++writes;
                        const auto r = client.Get("/v1/slots/save", auth);
                        if (!r || r->status != 200) {
                            ++failures;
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
        state.SetIterationTime(seconds);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["writes/s"] = static_cast<double>(writes.load()) / seconds;
    state.counters["p50_ms"] = Percentile(latencies, 0.50) * 1000.0;
    state.counters["p99_ms"] = Percentile(latencies, 0.99) * 1000.0;
    state.counters["failed"] = static_cast<double>(failures.load());
}

std::vector<std::string> ServerArguments(std::vector<std::string> store) {
    store.insert(store.end(),
                 {"--port", "0", "--threads", std::to_string(kConnections), "--log-level", "warn"});
    return store;
}

void BM_SqliteOneServer(benchmark::State& state) {
    fry::TempDir folder(fry::TempDir::Place::Disk, "fryshop-services-bench");
    ServerProcess server(ServerArguments({"--data", folder.File("data")}));
    Load(state, {&server});
}

void BM_PostgresOneServer(benchmark::State& state) {
    fry::testing::PostgresCluster cluster(true);
    ServerProcess server(ServerArguments({"--postgres", cluster.NewDatabase()}));
    Load(state, {&server});
}

void BM_PostgresTwoServers(benchmark::State& state) {
    fry::testing::PostgresCluster cluster(true);
    const std::string database = cluster.NewDatabase();
    ServerProcess first(ServerArguments({"--postgres", database}));
    ServerProcess second(ServerArguments({"--postgres", database}));
    Load(state, {&first, &second});
}

BENCHMARK(BM_SqliteOneServer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresOneServer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresTwoServers)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
