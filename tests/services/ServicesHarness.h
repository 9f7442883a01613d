#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/headless/TempDir.h"
#include "services/ServerOptions.h"
#include "services/ServiceStore.h"
#include "services/ServicesServer.h"
#include "support/PostgresCluster.h"

namespace fry::testing {

enum class StoreBackend { Sqlite, Postgres };

// A game-services server in this process on a free loopback port, over a fresh SQLite
// file or a fresh database of the test program's private PostgreSQL cluster, with a clock
// the test moves.
class ServicesHarness {
  public:
    struct Device {
        std::string accountId;
        std::string deviceId;
        std::string secret;
        std::string onlineId;
        httplib::Headers auth() const { return {{"Authorization", "Bearer " + deviceId + "." + secret}}; }
    };

    explicit ServicesHarness(StoreBackend backend, ServerOptions options = {});
    // A second server over the same store's database (PostgreSQL), as another machine runs.
    ServicesHarness(const ServicesHarness& sameDatabase, ServerOptions options);
    ServicesHarness(const ServicesHarness&) = delete;
    ServicesHarness& operator=(const ServicesHarness&) = delete;
    ~ServicesHarness();

    httplib::Client Client() const;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The server goes away (its store stays), and comes back on the same port.
    void Pause();
    void Resume();
    ServiceStore& store() { return *store_; }
    const ServicesServer& server() const { return *server_; }
    void AdvanceClock(std::int64_t seconds) { clock_->fetch_add(seconds); }

    // Signs a new device up; fails the test when the server refuses.
    Device SignUp(const std::string& shopName) const;
    // A device's answer of /v1/accounts or /v1/transfer.
    static Device DeviceFrom(const std::string& body);

    // A packed record of a game at that date and time of day, as the game writes it.
    static std::string Packed(std::int32_t inGameDate, std::int32_t inGameTime,
                              const std::string& shopName = "");
    // The slot write's body.
    static std::string WriteBody(std::int64_t base, const std::string& text);

    static PostgresCluster& Cluster();

  private:
    void Start(ServerOptions options);
    void Serve();

    StoreBackend backend_;
    std::unique_ptr<TempDir> folder_;
    std::string conninfo_;
    std::unique_ptr<ServiceStore> store_;
    std::shared_ptr<std::atomic<std::int64_t>> clock_ =
        std::make_shared<std::atomic<std::int64_t>>(1'800'000'000);
    ServerOptions options_;
    std::unique_ptr<ServicesServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace fry::testing
