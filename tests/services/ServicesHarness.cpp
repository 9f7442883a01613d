/*
 * Runs a real server on a thread of its own for a test, over a SQLite file or a PostgreSQL
 * database. A constructor opens the store and hands over to Start, which fixes the port, thread
 * count and clock; Serve then binds and starts the thread. Pause and Resume take the server away
 * and bring it back, while store and clock live on. Static helpers build request bodies and read
 * sign-up answers.
 */
#include "ServicesHarness.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/PostgresStore.h"
#include "services/SqliteStore.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"

namespace fry::testing {

PostgresCluster& ServicesHarness::Cluster() {
    // One cluster for the whole test program; each harness takes a database of its own.
    static PostgresCluster cluster;
    return cluster;
}

ServicesHarness::ServicesHarness(StoreBackend backend, ServerOptions options) : backend_(backend) {
    if (backend == StoreBackend::Sqlite) {
        folder_ = std::make_unique<TempDir>(TempDir::Place::Memory, "fryshop-services");
        store_ = std::make_unique<SqliteStore>(folder_->File(SqliteStore::kFileName));
    } else {
        conninfo_ = Cluster().NewDatabase();
        store_ = std::make_unique<PostgresStore>(conninfo_, 8);
    }
    Start(std::move(options));
}

// Copies the connection string and shares the clock, so AdvanceClock on either harness moves both.
// The other harness has to be on PostgreSQL, since a SQLite one leaves that string unset.
ServicesHarness::ServicesHarness(const ServicesHarness& sameDatabase, ServerOptions options)
    : backend_(sameDatabase.backend_), conninfo_(sameDatabase.conninfo_), clock_(sameDatabase.clock_) {
    store_ = std::make_unique<PostgresStore>(conninfo_, 8);
    Start(std::move(options));
}

void ServicesHarness::Start(ServerOptions options) {
    options.port = 0;
    options.threads = 8;
    options.now = [clock = clock_] { return clock->load(); };
    options_ = std::move(options);
    Serve();
}

void ServicesHarness::Serve() {
    server_ = std::make_unique<ServicesServer>(*store_, options_);
    port_ = server_->Bind();
    // Bind() comes first, so the port is known and connections can queue before Run() accepts
    // them.
    thread_ = std::thread([this] { server_->Run(); });
}

void ServicesHarness::Pause() {
    server_->Stop();
    thread_.join();
    server_.reset();
}

void ServicesHarness::Resume() {
    // Without this the port would still be 0 and the system would choose one afresh.
    options_.port = port_;
    Serve();
}

ServicesHarness::~ServicesHarness() {
    // Empty after Pause(), which has already joined the thread; a running one must be joined
    // before the members go.
    if (server_) {
        Pause();
    }
}

httplib::Client ServicesHarness::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    return client;
}

ServicesHarness::Device ServicesHarness::DeviceFrom(const std::string& body) {
    const auto json = nlohmann::json::parse(body);
    return Device{json.at("accountId"), json.at("deviceId"), json.at("secret"), json.at("onlineId")};
}

ServicesHarness::Device ServicesHarness::SignUp(const std::string& shopName) const {
    auto client = Client();
    const auto response =
        client.Post("/v1/accounts", nlohmann::json{{"shopName", shopName}}.dump(), "application/json");
    EXPECT_TRUE(response && response->status == 201) << (response ? response->body : "no answer");
    return response && response->status == 201 ? DeviceFrom(response->body) : Device{};
}

std::string ServicesHarness::Packed(std::int32_t inGameDate, std::int32_t inGameTime,
                                    const std::string& shopName) {
    MainSave record;
    record.inGameDate = inGameDate;
    record.inGameTime = inGameTime;
    record.shopName = shopName;
    return ClassPackager::ClassToStringOrNull(record);
}

std::string ServicesHarness::WriteBody(std::int64_t base, const std::string& text) {
    return nlohmann::json{{"base", base}, {"text", text}}.dump();
}

}  // namespace fry::testing
