#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "ServicesHarness.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "online/CloudAccount.h"
#include "online/ServerGameServices.h"
#include "state/GPGSSystem.h"
#include "state/MainSave.h"
#include "state/SaveManager.h"

namespace fry::testing {
namespace {

using nlohmann::json;
// How long to wait for the server's answers: they come in milliseconds, and every wait ends
// as soon as they have, but a loaded machine (the sanitizers, two cores) may take far longer.
constexpr std::chrono::seconds kPatience{60};

MainSave& Record() {
    return SaveManager::PlayerData();
}

// One device's game: a headless runtime whose GPGSSystem keeps its cloud copy on the test's
// server, and the device's own folder for its account file. One device plays at a time, as
// the game's managers are the process's.
class DeviceGame {
  public:
    DeviceGame(const ServicesHarness& server, const TempDir& folder, std::function<void()> localRecord = {})
        : file_(folder.File(CloudAccount::kFileName)) {
        services_ = std::make_shared<ServerGameServices>(server.url(), file_,
                                                         [] { return std::string(Record().shopName); });
        GPGSSystem::SetServices(services_);
        if (localRecord) {
            localRecord();
        }
        system_ = h_.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
    }

    // Steps frames until `done` holds, for at most kPatience of real time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            h_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps until every call to the server has been answered and handled.
    void Settle() {
        for (int i = 0; i < 6; ++i) {
            services_->WaitIdle(kPatience);
            h_.Step();
        }
    }

    ServerGameServices& services() { return *services_; }
    GPGSSystem& system() { return *system_; }
    const std::string& accountFile() const { return file_; }

  private:
    std::string file_;
    HeadlessRuntime h_;
    std::shared_ptr<ServerGameServices> services_;
    GPGSSystem* system_ = nullptr;
};

json Slot(const ServicesHarness& server, const CloudAccount& account, const char* query = "") {
    auto client = server.Client();
    const auto r =
        client.Get(std::string("/v1/slots/save") + query, {{"Authorization", account.Authorization()}});
    return r && r->status == 200 ? json::parse(r->body) : json();
}

TEST(CloudSaveOnServer, AGameMovesToAnotherDeviceWithATransferCodeAndTheLongerGameWins) {
    ServicesHarness server(StoreBackend::Sqlite);
    TempDir phoneFolder;
    TempDir desktopFolder;
    std::string code;
    std::string secret;
    std::vector<std::string> logged;
    const int listener = Log::AddListener(
        [&](const std::string& message, const std::string&, LogType) { logged.push_back(message); });

    {
        // The phone: its first sign-in makes the account; the empty slot restores nothing,
        // and its day's end writes the cloud copy.
        DeviceGame phone(server, phoneFolder, [] {
            Record().shopName = "Phone Fry";
            Record().inGameDate = 20200105;
        });
        ASSERT_TRUE(phone.StepUntil([] { return static_cast<bool>(Record().isCloudLoad); }));
        EXPECT_EQ(static_cast<std::string>(Record().onlineId), "Phone Fry");
        phone.system().RequestSaveGame();
        phone.Settle();
        phone.services().MakeTransferCode(
            [&](ServerGameServices::CodeResult result, const std::string& made) {
                EXPECT_EQ(result, ServerGameServices::CodeResult::Done);
                code = made;
            });
        phone.Settle();
        ASSERT_EQ(code.size(), 9u);
    }
    const auto phoneAccount = CloudAccount::Read(phoneFolder.File(CloudAccount::kFileName));
    ASSERT_TRUE(phoneAccount);
    secret = phoneAccount->secret;
    EXPECT_EQ(Slot(server, *phoneAccount)["inGameDate"], 20200105);
    // The device's secret is the player's alone, and never in the log.
    struct stat info {};
    ASSERT_EQ(stat(phoneFolder.File(CloudAccount::kFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    {
        // The desktop signs in on its own account first, then enters the phone's code and
        // restores: it goes on from the phone's day, and plays on to day 9.
        DeviceGame desktop(server, desktopFolder, [] { Record().inGameDate = 20200101; });
        ASSERT_TRUE(desktop.StepUntil([] { return static_cast<bool>(Record().isCloudLoad); }));
        ServerGameServices::CodeResult entered = ServerGameServices::CodeResult::Failed;
        desktop.services().EnterTransferCode("  " + code + " ",
                                             [&](ServerGameServices::CodeResult r) { entered = r; });
        desktop.Settle();
        ASSERT_EQ(entered, ServerGameServices::CodeResult::Done);
        desktop.system().RequestLoadGame();
        ASSERT_TRUE(desktop.StepUntil([] { return Record().inGameDate == 20200105; }));
        EXPECT_EQ(static_cast<std::string>(Record().shopName), "Phone Fry");
        EXPECT_TRUE(Record().isCloudLoad);
        Record().inGameDate = 20200109;
        desktop.system().RequestSaveGame();
        desktop.Settle();
    }
    const auto desktopAccount = CloudAccount::Read(desktopFolder.File(CloudAccount::kFileName));
    ASSERT_TRUE(desktopAccount);
    EXPECT_EQ(desktopAccount->accountId, phoneAccount->accountId);
    // The desktop's own first account is kept beside, not lost.
    EXPECT_TRUE(CloudAccount::Read(desktopFolder.File(std::string(CloudAccount::kFileName) + ".previous")));
    EXPECT_EQ(Slot(server, *desktopAccount)["inGameDate"], 20200109);

    {
        // The phone played on from day 5 to day 7 meanwhile: its write does not replace the
        // desktop's longer game, and is kept as the previous copy.
        DeviceGame phone(server, phoneFolder, [] {
            Record().shopName = "Phone Fry";
            Record().inGameDate = 20200107;
            Record().isCloudLoad = true;
        });
        ASSERT_TRUE(phone.StepUntil([&] { return phone.services().IsSignedIn(); }));
        phone.Settle();
        phone.system().RequestSaveGame();
        phone.Settle();
    }
    EXPECT_EQ(Slot(server, *phoneAccount)["inGameDate"], 20200109);
    EXPECT_EQ(Slot(server, *phoneAccount, "?copy=previous")["inGameDate"], 20200107);

    Log::RemoveListener(listener);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find(desktopAccount->secret), std::string::npos) << line;
        EXPECT_EQ(line.find(code.substr(0, 4)), std::string::npos) << line;
    }
}

TEST(CloudSaveOnServer, TheGamePlaysOnWhileTheServerIsAwayAndWritesWhenItIsBack) {
    ServicesHarness server(StoreBackend::Sqlite);
    TempDir folder;
    {
        DeviceGame game(server, folder, [] { Record().inGameDate = 20200103; });
        ASSERT_TRUE(game.StepUntil([] { return static_cast<bool>(Record().isCloudLoad); }));
    }
    const auto account = CloudAccount::Read(folder.File(CloudAccount::kFileName));
    ASSERT_TRUE(account);
    server.Pause();
    {
        // The next start finds no server: signed in all the same with the kept account, the
        // day's write fails without a word to the player, and nothing is lost.
        DeviceGame game(server, folder, [] {
            Record().inGameDate = 20200104;
            Record().isCloudLoad = true;
        });
        ASSERT_TRUE(game.StepUntil([&] { return game.services().IsSignedIn(); }));
        game.system().RequestSaveGame();
        game.Settle();
        EXPECT_EQ(Record().inGameDate, 20200104);

        server.Resume();
        Record().inGameDate = 20200105;
        game.system().RequestSaveGame();
        game.Settle();
    }
    EXPECT_EQ(Slot(server, *account)["inGameDate"], 20200105);
}

TEST(CloudSaveOnServer, ADeviceTheServerNoLongerKnowsSignsUpAnewAndKeepsTheOldAccountFile) {
    ServicesHarness server(StoreBackend::Sqlite);
    TempDir folder;
    CloudAccount stale{server.url(),         "0123", std::string(32, 'a'),
                       std::string(64, 'b'), "Old",  {{"save", 4}}};
    stale.Write(folder.File(CloudAccount::kFileName));
    {
        DeviceGame game(server, folder, [] { Record().shopName = "New Fry"; });
        ASSERT_TRUE(game.StepUntil([] { return static_cast<bool>(Record().isCloudLoad); }));
        EXPECT_EQ(game.services().DisplayName(), "New Fry");
    }
    const auto now = CloudAccount::Read(folder.File(CloudAccount::kFileName));
    ASSERT_TRUE(now);
    EXPECT_NE(now->deviceId, stale.deviceId);
    const auto kept = CloudAccount::Read(folder.File(std::string(CloudAccount::kFileName) + ".refused"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->secret, stale.secret);

    // An account of another server is never sent to this one.
    CloudAccount elsewhere = *now;
    elsewhere.server = "https://other.example.org";
    elsewhere.Write(folder.File(CloudAccount::kFileName));
    ServerGameServices services(server.url(), folder.File(CloudAccount::kFileName),
                                [] { return std::string(); });
    bool signedIn = false;
    services.SignIn([&](bool ok) { signedIn = ok; });
    services.WaitIdle(kPatience);
    EXPECT_TRUE(signedIn);
    EXPECT_NE(CloudAccount::Read(folder.File(CloudAccount::kFileName))->deviceId, now->deviceId);
}

TEST(CloudSaveOnServer, WrongTransferCodesAreTheirOwnAnswers) {
    ServerOptions options;
    options.transferFailuresPerHour = 2;
    ServicesHarness server(StoreBackend::Sqlite, options);
    TempDir folder;
    ServerGameServices services(server.url(), folder.File(CloudAccount::kFileName),
                                [] { return std::string(); });
    using R = ServerGameServices::CodeResult;
    std::vector<R> results;
    for (const char* typed : {"KTMA-QHEW", "no", "KTMA-QHEW"}) {
        services.EnterTransferCode(typed, [&](R r) { results.push_back(r); });
    }
    // Making a code needs an account.
    services.MakeTransferCode([&](R r, const std::string& code) {
        results.push_back(r);
        EXPECT_TRUE(code.empty());
    });
    services.WaitIdle(kPatience);
    EXPECT_EQ(results, (std::vector<R>{R::Refused, R::Refused, R::TooMany, R::Failed}));
    EXPECT_FALSE(std::filesystem::exists(folder.File(CloudAccount::kFileName)));

    server.Pause();
    services.EnterTransferCode("KTMA-QHEW", [&](R r) { results.push_back(r); });
    services.WaitIdle(kPatience);
    EXPECT_EQ(results.back(), R::Offline);
}

}  // namespace
}  // namespace fry::testing
