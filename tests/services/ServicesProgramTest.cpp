#include <signal.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ServicesHarness.h"
#include "engine/headless/TempDir.h"
#include "services/SqliteStore.h"
#include "support/BuiltProgram.h"
#include "support/ServerProcess.h"

namespace fry::testing {
namespace {

using nlohmann::json;

httplib::Client ClientOf(const ServerProcess& server) {
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(10, 0);
    return client;
}

ServicesHarness::Device SignUp(httplib::Client& client, const std::string& shopName) {
    const auto r = client.Post("/v1/accounts", json{{"shopName", shopName}}.dump(), "application/json");
    EXPECT_TRUE(r && r->status == 201);
    return r && r->status == 201 ? ServicesHarness::DeviceFrom(r->body) : ServicesHarness::Device{};
}

TEST(ServicesProgram, StartsWithOneFolderAndStopsOnSigtermAfterTheRequestsInFlight) {
    TempDir folder(TempDir::Place::Memory, "fryshop-services");
    const std::string data = folder.File("data");
    auto server = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--data", data, "--port", "0", "--log-level", "warn"});
    auto client = ClientOf(*server);
    const auto device = SignUp(client, "Shop");
    // A stream of writes is under way when the stop comes; each one that was answered is
    // in the slot afterwards.
    std::atomic<std::int64_t> lastAnswered{0};
    std::thread writer([&] {
        auto own = ClientOf(*server);
        for (int day = 1; day <= 28; ++day) {
            const auto r = own.Put(
                "/v1/slots/save", device.auth(),
                ServicesHarness::WriteBody(lastAnswered, ServicesHarness::Packed(20200100 + day, 1800)),
                "application/json");
            if (!r || r->status != 200) {
                break;
            }
            lastAnswered = json::parse(r->body)["version"].get<std::int64_t>();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server->Stop(SIGTERM), 0);
    writer.join();
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/fryshop-services.sqlite")));
    SqliteStore store(folder.File("data/fryshop-services.sqlite"));
    EXPECT_EQ(store.ReadSlot(device.accountId, "save").current.version, lastAnswered.load());

    // The operator's listing of the log lines, with what a terminal would act on escaped.
    {
        ServerProcess again({"--data", data, "--port", "0", "--log-level", "warn"});
        auto c = ClientOf(again);
        c.Post("/postLog", "log=Error : oil\x1b[31m red</br></br>", "application/x-www-form-urlencoded");
        c.Post("/postLog", "log=Log : second", "application/x-www-form-urlencoded");
    }
    const auto listed = BuiltProgram("fryshop-services").Run("logs --data '" + data + "' -n 1");
    EXPECT_EQ(listed.code, 0);
    EXPECT_NE(listed.output.find(" 127.0.0.1 Log : second\n"), std::string::npos) << listed.output;
    EXPECT_EQ(listed.output.find("oil"), std::string::npos);
    const auto both = BuiltProgram("fryshop-services").Run("logs --data '" + data + "'");
    EXPECT_NE(both.output.find("Error : oil\\x1b[31m red</br></br>"), std::string::npos) << both.output;
}

TEST(ServicesProgram, SaysItsVersionAndRefusesToStartWithoutAStoreOrWithAWrongOne) {
    const BuiltProgram program("fryshop-services");
    TempDir folder;
    const std::string certificate = folder.File("cert.pem");
    std::ofstream(certificate) << "not a certificate\n";
    const struct {
        std::string arguments;
        int code;
        std::string says;
    } cases[] = {
        {"--version", 0, "fryshop-services "},
        {"--port 0", 2, "give --data DIR"},
        {"--data '" + folder.path() + "' --postgres 'dbname=x'", 2, "excludes"},
        {"--postgres 'host=/nonexistent-socket-folder dbname=x' --port 0", 1, "cannot connect to PostgreSQL"},
        {"--data /proc/fryshop --port 0", 1, "/proc/fryshop"},
        // The listing reads a database; a folder without one is said, and left as it was.
        {"logs --data '" + folder.File("none") + "'", 1, "there is no database at " + folder.File("none")},
        {"--data '" + folder.path() + "' --tls-cert '" + certificate + "'", 2, "requires --tls-key"},
        {"--data '" + folder.path() + "' --tls-cert '" + certificate + "' --tls-key '" + certificate +
             "' --port 0",
         1, "cannot use the certificate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto result = program.Run(c.arguments);
        EXPECT_EQ(result.code, c.code);
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("none")));
}

// Killed at any moment of a stream of writes, the server leaves each slot holding one
// of the texts that were sent to it, whole, and at least the last one it confirmed.
TEST(ServicesProgram, ASigkillDuringAStreamOfWritesLeavesEverySlotOneOfTheWrittenVersionsWhole) {
    TempDir folder(TempDir::Place::Disk, "fryshop-services");
    const std::string data = folder.File("data");
    constexpr std::size_t kPlayers = 4;
    std::vector<ServicesHarness::Device> players;
    std::vector<std::set<std::string>> sent(kPlayers);
    std::vector<std::string> confirmed(kPlayers);
    std::array<std::atomic<int>, kPlayers> answered{};
    for (int round = 0; round < 3; ++round) {
        ServerProcess server({"--data", data, "--port", "0", "--log-level", "off"});
        auto client = ClientOf(server);
        if (players.empty()) {
            for (std::size_t p = 0; p < kPlayers; ++p) {
                players.push_back(SignUp(client, "Shop " + std::to_string(p)));
            }
        }
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (std::size_t p = 0; p < kPlayers; ++p) {
            // Each text is large, so a kill lands inside a write more often than between.
            writers.emplace_back([&, p] {
                auto own = ClientOf(server);
                for (int i = 0; !stop; ++i) {
                    const std::string text =
                        ServicesHarness::Packed(20200101 + round * 1000 + i, 1800,
                                                std::string(60000, static_cast<char>('a' + i % 26)));
                    sent[p].insert(text);
                    const auto r = own.Put("/v1/slots/save", players[p].auth(),
                                           ServicesHarness::WriteBody(0, text), "application/json");
                    if (!r || r->status != 200) {
                        break;
                    }
                    confirmed[p] = text;
                    ++answered[p];
                }
            });
        }
        // Once every player's writes are under way (however fast this build runs and however
        // the loaded machine shares its cores among them), a little later each round.
        std::array<int, kPlayers> before{};
        for (std::size_t p = 0; p < kPlayers; ++p) {
            before[p] = answered[p].load();
        }
        const auto underWay = [&] {
            for (std::size_t p = 0; p < kPlayers; ++p) {
                if (answered[p].load() < before[p] + 2) {
                    return false;
                }
            }
            return true;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!underWay() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(7 + 13 * round));
        server.Stop(SIGKILL);
        stop = true;
        for (auto& w : writers) {
            w.join();
        }
        SqliteStore store(folder.File("data/fryshop-services.sqlite"));
        for (std::size_t p = 0; p < kPlayers; ++p) {
            SCOPED_TRACE(p);
            const StoredSlot slot = store.ReadSlot(players[p].accountId, "save");
            EXPECT_TRUE(sent[p].count(slot.current.text) == 1);
            // Confirmed writes are never lost: the one stored is the last confirmed one, or
            // the one whose answer the kill cut off.
            if (!confirmed[p].empty()) {
                EXPECT_TRUE(slot.current.text == confirmed[p] ||
                            (slot.previous && slot.previous->text == confirmed[p]));
            }
        }
    }
}

TEST(ServicesProgram, TwoServersOnOnePostgresDatabaseStayConsistent) {
    const std::string conninfo = ServicesHarness::Cluster().NewDatabase();
    ServerProcess first({"--postgres", conninfo, "--port", "0", "--log-level", "warn"});
    ServerProcess second({"--postgres", conninfo, "--port", "0", "--log-level", "warn"});
    auto a = ClientOf(first);
    auto b = ClientOf(second);
    const auto phone = SignUp(a, "Shared Shop");
    // An account made on one server signs in on the other.
    ASSERT_EQ(b.Get("/v1/account", phone.auth())->status, 200);

    // Both servers write the same slot at once, each from the version it last saw: no
    // write is lost, every one got a version of its own, and the longest game is current.
    constexpr int kWrites = 40;
    std::vector<std::int64_t> versions[2];
    std::thread writers[2];
    for (int s = 0; s < 2; ++s) {
        writers[s] = std::thread([&, s] {
            auto client = ClientOf(s == 0 ? first : second);
            std::int64_t base = 0;
            for (int i = 0; i < kWrites; ++i) {
                const auto r = client.Put(
                    "/v1/slots/save", phone.auth(),
                    ServicesHarness::WriteBody(base, ServicesHarness::Packed(20200101 + i, 1800 + s)),
                    "application/json");
                ASSERT_TRUE(r && r->status == 200);
                const auto answer = json::parse(r->body);
                versions[s].push_back(answer["written"]);
                if (answer["kept"] == "yours") {
                    base = answer["version"];
                }
            }
        });
    }
    for (auto& w : writers) {
        w.join();
    }
    std::set<std::int64_t> all(versions[0].begin(), versions[0].end());
    all.insert(versions[1].begin(), versions[1].end());
    EXPECT_EQ(all.size(), 2u * kWrites);
    EXPECT_EQ(*all.rbegin(), 2 * kWrites);
    const auto slot = json::parse(a.Get("/v1/slots/save", phone.auth())->body);
    EXPECT_EQ(slot["text"], ServicesHarness::Packed(20200101 + kWrites - 1, 1801));
    EXPECT_EQ(json::parse(b.Get("/v1/slots/save", phone.auth())->body), slot);

    // One transfer code tried on both servers at once signs in exactly one device.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::string code = json::parse(
            a.Post("/v1/account/transfer-code", phone.auth(), "", "application/json")->body)["code"];
        std::atomic<int> signedIn{0};
        std::thread tries[2];
        for (int s = 0; s < 2; ++s) {
            tries[s] = std::thread([&, s] {
                auto client = ClientOf(s == 0 ? first : second);
                const auto r = client.Post("/v1/transfer", json{{"code", code}}.dump(), "application/json");
                if (r && r->status == 200) {
                    ++signedIn;
                }
            });
        }
        for (auto& t : tries) {
            t.join();
        }
        EXPECT_EQ(signedIn.load(), 1);
    }
}

}  // namespace
}  // namespace fry::testing
