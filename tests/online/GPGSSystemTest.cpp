/*
 * Drives GPGSSystem frame by frame in a headless runtime and checks when it restores the cloud
 * record, keeps the local one or writes to the slot. A start runs sign-in, open and read in turn,
 * and each answer takes effect only in a later Step, so the number of steps matters. The tests
 * script the outcome through the services, then look at the record in SaveManager and at the
 * counters in the fake. The flag isCloudLoad ties them together: a restore sets it, and saving is
 * refused until it is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeGameServices.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "online/DesktopGameServices.h"
#include "state/ClassPackager.h"
#include "state/GPGSSystem.h"
#include "state/MainSave.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

using Status = SavedGameRequestStatus;

// Gives the slot the same form that GPGSSystem reads: the record as packed text, then as bytes.
// The save test undoes the two steps in reverse order.
std::vector<std::uint8_t> Packed(const MainSave& record) {
    return GPGSSystem::StringToBytes(ClassPackager::ClassToStringOrNull(record));
}

// A record as another device left it in the cloud: never passed through Init, so its
// arrays are still absent and Init is seen to run on it.
MainSave CloudRecord() {
    MainSave cloud;
    cloud.gold = 777.0;
    cloud.shopName = "구름 치킨";
    cloud.onlineId = "Stored Id";
    // Stored as false on purpose: when a test later finds true, the restore must have set it, as
    // it cannot have come from the slot.
    cloud.isCloudLoad = false;
    return cloud;
}

// Both members exist before the constructor's body runs, so the services are installed before a
// test can create the component. Tests fill in the script on services_ first and call Start
// afterwards, because sign-in begins with the start.
class GPGSSystemTest : public ::testing::Test {
  protected:
    GPGSSystemTest() { GPGSSystem::SetServices(services_); }

    GPGSSystem* Start() {
        auto* system = h_.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
        h_.Step(4);  // sign-in, open and read each come back in a frame of their own
        return system;
    }
    static MainSave& Record() { return SaveManager::PlayerData(); }

    HeadlessRuntime h_;
    std::shared_ptr<testing::FakeGameServices> services_ = std::make_shared<testing::FakeGameServices>();
};

TEST_F(GPGSSystemTest, FirstStartWithACloudCopyRestoresIt) {
    services_->slot = Packed(CloudRecord());
    // Kept only to compare addresses. A restore puts another object in place of this one, so the
    // pointer must not be dereferenced afterwards.
    const MainSave* local = &Record();
    GPGSSystem* system = Start();

    EXPECT_EQ(GPGSSystem::instance, system);
    EXPECT_EQ(services_->configures, 1);
    EXPECT_TRUE(services_->configuration.enableSavedGames);
    EXPECT_TRUE(services_->configuration.debugLogging);
    EXPECT_EQ(services_->activations, 1);
    EXPECT_EQ(services_->signIns, 1);
    ASSERT_EQ(services_->opens, 1);
    EXPECT_EQ(services_->openedNames[0], "save");
    EXPECT_EQ(services_->sources[0], DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(services_->strategies[0], ConflictResolutionStrategy::UseLongestPlaytime);

    // The reference is taken after the start for the same reason: one taken earlier would still
    // name the replaced record.
    MainSave& record = Record();
    EXPECT_NE(&record, local);
    EXPECT_EQ(record.GetGold(), 777.0);
    EXPECT_EQ(static_cast<std::string>(record.shopName), "구름 치킨");
    // The name set by sign-in gives way to the one stored in the restored record.
    EXPECT_EQ(static_cast<std::string>(record.onlineId), "Stored Id");
    EXPECT_TRUE(record.isCloudLoad);
    EXPECT_EQ(record.questProgress.size(), 48u);  // Init ran on it
    EXPECT_EQ(record.buffLeftDays.size(), 4u);
}

// An empty slot counts as a completed restore: the local object and its gold stay, Init runs on it
// and isCloudLoad becomes true. That flag is what lets the save below go through.
TEST_F(GPGSSystemTest, EmptySlotKeepsTheLocalRecordAndLaterWritesIt) {
    Record().gold = 555.0;
    const MainSave* local = &Record();
    GPGSSystem* system = Start();

    EXPECT_EQ(&Record(), local);
    EXPECT_EQ(Record().GetGold(), 555.0);
    EXPECT_EQ(static_cast<std::string>(Record().onlineId), "Cloud Chef");
    EXPECT_TRUE(Record().isCloudLoad);
    EXPECT_EQ(Record().questProgress.size(), 48u);

    std::vector<std::string> lines;
    // The listener writes into a local vector by reference, so it has to be removed before the
    // test returns.
    const int listener =
        Log::AddListener([&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
    system->RequestSaveGame();
    h_.Step(3);
    Log::RemoveListener(listener);
    EXPECT_EQ(services_->commits, 1);
    // The comparison covers the whole list, so any further message logged during the save fails
    // the test too.
    EXPECT_EQ(lines, (std::vector<std::string>{"save 1", "save 2"}));
    // Unpacks what the commit left in the slot, which shows that the bytes can be restored and not
    // just that a commit was made.
    const auto written =
        ClassPackager::GetClassFromStringOrNull<MainSave>(GPGSSystem::BytesToString(services_->slot));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->GetGold(), 555.0);
    EXPECT_TRUE(written->isCloudLoad);
}

TEST_F(GPGSSystemTest, FailedUnpackKeepsTheLocalRecordAndTriesAgainLater) {
    // The spaces and the exclamation mark are outside the base64 alphabet, so the text looks like
    // a record but its field cannot be decoded.
    const std::string broken = "{\"gold\":\"not base64 !\"}";
    services_->slot = GPGSSystem::StringToBytes(broken);
    Record().gold = 42.0;
    const MainSave* local = &Record();
    GPGSSystem* system = Start();

    EXPECT_EQ(&Record(), local);
    EXPECT_EQ(Record().GetGold(), 42.0);
    EXPECT_FALSE(Record().isCloudLoad);
    // Tells this case from the empty slot, where the local record does get its arrays. After a
    // failed unpack it is left untouched and still not loaded.
    EXPECT_FALSE(Record().questProgress.present());  // not even Init ran

    // Once the slot is good, the next restore succeeds.
    services_->slot = Packed(CloudRecord());
    // The player is already signed in, so three steps are enough here: the frame that Start allows
    // for sign-in is not needed.
    system->RequestLoadGame();
    h_.Step(3);
    EXPECT_EQ(Record().GetGold(), 777.0);
    EXPECT_TRUE(Record().isCloudLoad);
}

// An explicit load while signed in ignores isCloudLoad: the record is already loaded from the
// empty slot, yet its gold becomes 777. The sign-in count stays at 1, so the request goes straight
// to the slot.
TEST_F(GPGSSystemTest, RequestLoadGameWhileSignedInRestoresEvenWhenLoaded) {
    GPGSSystem* system = Start();  // empty slot: loaded
    ASSERT_TRUE(Record().isCloudLoad);
    services_->slot = Packed(CloudRecord());
    system->RequestLoadGame();
    h_.Step(3);
    EXPECT_EQ(Record().GetGold(), 777.0);
    EXPECT_TRUE(Record().isCloudLoad);
    EXPECT_EQ(services_->signIns, 1);
}

// The refused first sign-in leaves the player signed out. With isCloudLoad then set by hand, the
// next sign-in succeeds but finds a loaded record and does not open the slot. The slot holds 777
// gold, so an unwanted restore would show in the record as well as in the open count.
TEST_F(GPGSSystemTest, RequestLoadGameWhileSignedOutOnlySignsInAndRestoresOnlyWhenNotLoaded) {
    services_->signInSucceeds = false;
    GPGSSystem* system = Start();
    ASSERT_EQ(services_->signIns, 1);

    // Signed out with a loaded record: sign-in only.
    Record().isCloudLoad = true;
    services_->signInSucceeds = true;
    services_->slot = Packed(CloudRecord());
    system->RequestLoadGame();
    h_.Step(4);
    EXPECT_EQ(services_->signIns, 2);
    EXPECT_EQ(services_->opens, 0);
    EXPECT_NE(Record().GetGold(), 777.0);
}

// The refused start leaves the record not loaded, so the sign-in made by ShowLeaderboard goes on
// to restore it, unlike the one in the test above. No screen is recorded until
// ReportLeaderboardCallback is called.
TEST_F(GPGSSystemTest, LeaderboardSignsInButOnlyReportShowsTheScreen) {
    services_->signInSucceeds = false;
    GPGSSystem* system = Start();
    services_->signInSucceeds = true;
    services_->slot = Packed(CloudRecord());

    system->ShowLeaderboard();
    h_.Step(4);
    EXPECT_EQ(services_->signIns, 2);
    EXPECT_TRUE(Record().isCloudLoad);  // the leaderboard sign-in restored the record
    EXPECT_EQ(Record().GetGold(), 777.0);
    EXPECT_TRUE(services_->leaderboardsShown.empty());

    // Signed in: no visible effect.
    system->ShowLeaderboard();
    system->PushHighScore();
    h_.Step(2);
    EXPECT_EQ(services_->signIns, 2);
    EXPECT_TRUE(services_->leaderboardsShown.empty());

    // The screen opens even though the callback is told false.
    system->ReportLeaderboardCallback(false);
    EXPECT_EQ(services_->leaderboardsShown, std::vector<std::string>{GPGSSystem::leaderboard_chef_level});
}

// Walks the start one completion at a time. Releasing a completion on another thread must change
// nothing by itself; the next Step applies it and issues the following request. This is why one
// completion is held at each stage, however many frames pass in between.
TEST_F(GPGSSystemTest, SlowCompletionsFromAnotherThreadRunOnlyInTheFrame) {
    services_->holdCompletions = true;
    services_->slot = Packed(CloudRecord());
    h_.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
    h_.Step(5);
    ASSERT_EQ(services_->Held(), 1u);  // the sign-in

    EXPECT_EQ(services_->RunHeldOnAnotherThread(), 1u);
    EXPECT_EQ(static_cast<std::string>(Record().onlineId), "");  // waits for the main thread
    h_.Step();
    EXPECT_EQ(static_cast<std::string>(Record().onlineId), "Cloud Chef");
    EXPECT_EQ(services_->RunHeldOnAnotherThread(), 1u);  // the open
    h_.Step();
    // Taken after the open was handled and before the read is released, so the comparison below
    // covers just the moment when the data has arrived but no frame has run.
    const MainSave* local = &Record();
    EXPECT_EQ(services_->RunHeldOnAnotherThread(), 1u);  // the read
    EXPECT_EQ(&Record(), local);
    EXPECT_FALSE(Record().isCloudLoad);
    h_.Step();
    EXPECT_EQ(Record().GetGold(), 777.0);
    EXPECT_TRUE(Record().isCloudLoad);
}

// The sign-in is still held when its system is destroyed. RunHeldOnAnotherThread returning 1
// proves that the completion did run, so the empty onlineId means its result was dropped rather
// than never delivered.
TEST_F(GPGSSystemTest, CompletionsAfterTheSystemIsGoneAreDropped) {
    services_->holdCompletions = true;
    auto* system = h_.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
    h_.Step();
    h_.runtime().Destroy(system->gameObject());
    // The instance is checked after this frame, which gives the destruction time to take effect.
    h_.Step();
    EXPECT_EQ(GPGSSystem::instance, nullptr);
    EXPECT_EQ(services_->RunHeldOnAnotherThread(), 1u);
    h_.Step(2);
    EXPECT_EQ(static_cast<std::string>(Record().onlineId), "");
}

TEST_F(GPGSSystemTest, OneSystemLivesAcrossScenes) {
    // The scene builder adds a GPGSSystem on each load, so the second load creates a rival to the
    // first. The first must survive the scene change, and the rival must go without signing in or
    // configuring again.
    h_.runtime().RegisterScene("Main",
                               [](Runtime& r) { r.CreateObject("GPGSSystem")->AddComponent<GPGSSystem>(); });
    h_.runtime().LoadSceneImmediately("Main");
    GPGSSystem* first = GPGSSystem::instance;
    h_.Step(4);
    h_.runtime().LoadScene("Main");
    h_.Step(4);
    EXPECT_EQ(GPGSSystem::instance, first);
    EXPECT_EQ(services_->signIns, 1);
    EXPECT_EQ(services_->configures, 1);
    int count = 0;
    // The pointer check alone would miss a duplicate left in the scene, so the roots are counted
    // too.
    for (const auto& root : h_.runtime().roots()) {
        count += root->GetComponent<GPGSSystem>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(count, 1);
}

// Breaks the restore at each of its three stages in turn. In every case the local 321 gold stays,
// isCloudLoad stays false and a save is refused before it even opens the slot, so the good copy in
// the cloud is not overwritten.
TEST(GPGSSystemRestore, WritesAreRefusedBeforeARestore) {
    struct Case {
        const char* name;
        bool signInSucceeds;
        Status openStatus;
        Status readStatus;
    };
    const Case cases[] = {
        {"sign-in refused", false, Status::Success, Status::Success},
        {"open failed", true, Status::TimeoutError, Status::Success},
        {"read failed", true, Status::Success, Status::InternalError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime and new services for each case keep the record and counters of one failure
        // out of the next.
        HeadlessRuntime h;
        auto services = std::make_shared<testing::FakeGameServices>();
        GPGSSystem::SetServices(services);
        services->signInSucceeds = c.signInSucceeds;
        services->openStatus = c.openStatus;
        services->readStatus = c.readStatus;
        services->slot = Packed(CloudRecord());
        SaveManager::PlayerData().gold = 321.0;
        auto* system = h.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
        h.Step(4);
        EXPECT_FALSE(SaveManager::PlayerData().isCloudLoad);
        EXPECT_EQ(SaveManager::PlayerData().GetGold(), 321.0);
        // The name comes with sign-in, so it is set even when the open or the read fails
        // afterwards.
        EXPECT_EQ(static_cast<std::string>(SaveManager::PlayerData().onlineId),
                  c.signInSucceeds ? "Cloud Chef" : "");

        // The failed restore may have opened the slot itself, so the save is measured against the
        // count at this point and not against zero.
        const int opensBefore = services->opens;
        system->RequestSaveGame();
        h.Step(3);
        EXPECT_EQ(services->opens, opensBefore);
        EXPECT_EQ(services->commits, 0);
    }
}

// No services are installed here. The calls have to return normally and leave the record not
// loaded.
TEST(GPGSSystemOffline, WithoutServicesThePlayerStaysSignedOut) {
    HeadlessRuntime h;
    auto* system = h.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
    h.Step(3);
    system->RequestLoadGame();
    system->RequestSaveGame();
    system->ShowLeaderboard();
    system->ReportLeaderboardCallback(true);
    h.Step(3);
    EXPECT_FALSE(SaveManager::PlayerData().isCloudLoad);
}

TEST(GPGSSystemText, Utf8BothWays) {
    const std::string text = "치킨 {\"a\":1}";
    EXPECT_EQ(GPGSSystem::BytesToString(GPGSSystem::StringToBytes(text)), text);
    // Counts bytes, not characters: this one Hangul syllable takes three bytes in UTF-8.
    EXPECT_EQ(GPGSSystem::StringToBytes("닭").size(), 3u);
    // The byte 0xFF cannot occur in UTF-8, so it is replaced by U+FFFD, whose encoding is EF BF
    // BD, and its neighbours survive. The expected literal is split because a hex escape would
    // otherwise take in the following b as another digit.
    EXPECT_EQ(GPGSSystem::BytesToString({'a', 0xFF, 'b'}),
              "a\xEF\xBF\xBD"
              "b");
}

// Two installations sharing one synced folder: the first writes its record, the second
// (a new install, not yet loaded) restores it at sign-in.
TEST(GPGSSystemDesktop, RecordTravelsThroughTheSlotFolder) {
    // Declared outside both blocks so that the folder outlives the first runtime, which is gone
    // before the second one starts.
    TempDir folder;
    {
        HeadlessRuntime h;
        GPGSSystem::SetServices(std::make_shared<DesktopGameServices>(folder.path(), "치킨왕"));
        auto* system = h.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
        h.Step(4);
        // The folder is still empty, which counts as loaded; without that the save below would be
        // refused.
        ASSERT_TRUE(SaveManager::PlayerData().isCloudLoad);
        EXPECT_EQ(static_cast<std::string>(SaveManager::PlayerData().onlineId), "치킨왕");
        SaveManager::PlayerData().gold = 123456.0;
        SaveManager::PlayerData().shopName = "Desk Fry";
        system->RequestSaveGame();
        h.Step(3);
    }
    {
        HeadlessRuntime h;
        // Shows that the second runtime starts with a record of its own, so the values checked
        // below can only have come through the folder.
        ASSERT_FALSE(SaveManager::PlayerData().isCloudLoad);
        GPGSSystem::SetServices(std::make_shared<DesktopGameServices>(folder.path(), "치킨왕"));
        h.runtime().CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
        h.Step(4);
        EXPECT_TRUE(SaveManager::PlayerData().isCloudLoad);
        EXPECT_EQ(SaveManager::PlayerData().GetGold(), 123456.0);
        EXPECT_EQ(static_cast<std::string>(SaveManager::PlayerData().shopName), "Desk Fry");
    }
}

}  // namespace
}  // namespace fry
