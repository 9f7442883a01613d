#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ServicesHarness.h"
#include "services/PostgresStore.h"
#include "services/StoreError.h"

namespace fry::testing {
namespace {

DeviceRecord Device() {
    return DeviceRecord{"device-1", "account-1", "hash", "", false};
}

SlotCopy Copy(int writer, int round) {
    SlotCopy copy;
    copy.text = "writer " + std::to_string(writer) + " round " + std::to_string(round);
    copy.inGameDate = 20200101 + round;
    copy.inGameTime = writer;
    return copy;
}

// What another server process or the operator does to the database, on a connection of its own.
void RunOn(const std::string& conninfo, const char* sql) {
    pg_conn* connection = PQconnectdb(conninfo.c_str());
    ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
    PGresult* result = PQexec(connection, sql);
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
}

TEST(PostgresStore, WritersOnTwoStoresRacingForOneSlotEachStoreAWholeWriteOfTheirOwn) {
    const std::string conninfo = ServicesHarness::Cluster().NewDatabase();
    PostgresStore stores[2] = {PostgresStore(conninfo, 4), PostgresStore(conninfo, 4)};
    stores[0].CreateAccount(Device(), "Shop", 0);
    // Eight writers, four on each store, each going on from the version it last had kept.
    constexpr int kWriters = 8;
    constexpr int kRounds = 20;
    std::vector<std::int64_t> written[kWriters];
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            std::int64_t base = 0;
            for (int round = 0; round < kRounds; ++round) {
                const auto result = stores[w % 2].WriteSlot("account-1", "save", base, Copy(w, round), 100);
                written[w].push_back(result.writtenVersion);
                if (result.outcome == SlotMerge::Outcome::Replaced) {
                    base = result.slot.current.version;
                }
            }
        });
    }
    for (auto& t : writers) {
        t.join();
    }
    // Had two writes merged from one reading, they would share a version and the count
    // of writes would fall short.
    std::set<std::int64_t> versions;
    for (const auto& w : written) {
        versions.insert(w.begin(), w.end());
    }
    EXPECT_EQ(versions.size(), std::size_t{kWriters * kRounds});
    const StoredSlot slot = stores[1].ReadSlot("account-1", "save");
    EXPECT_EQ(slot.revision, kWriters * kRounds);
    ASSERT_TRUE(slot.previous);
    EXPECT_NE(slot.current.version, slot.previous->version);
    EXPECT_EQ(slot.current.text, Copy(slot.current.inGameTime, slot.current.inGameDate - 20200101).text);
}

TEST(PostgresStore, ConnectionsTheDatabaseDroppedAreMadeAgainWithTheirStatements) {
    const std::string conninfo = ServicesHarness::Cluster().NewDatabase();
    PostgresStore store(conninfo, 2);
    store.CreateAccount(Device(), "Shop", 0);
    store.WriteSlot("account-1", "save", 0, Copy(0, 0), 100);

    RunOn(conninfo,
          "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
          "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // A call on a dropped connection fails as the database being away does; the
    // connection is made anew when it comes back to the pool.
    int failures = 0;
    std::optional<DeviceRecord> found;
    while (!found && failures <= 2) {
        try {
            found = store.FindDevice("device-1");
        } catch (const StoreError&) {
            ++failures;
        }
    }
    ASSERT_TRUE(found);
    EXPECT_LE(failures, 1);
    EXPECT_EQ(store.ReadSlot("account-1", "save").current.text, Copy(0, 0).text);
    EXPECT_EQ(store.WriteSlot("account-1", "save", 1, Copy(0, 1), 200).slot.current.version, 2);
    EXPECT_TRUE(store.Healthy());
}

}  // namespace
}  // namespace fry::testing
