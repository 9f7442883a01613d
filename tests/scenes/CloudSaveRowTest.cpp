/*
 * Plays a transfer of a saved game between two devices through a real server process: one side is
 * a bare ServerGameServices that stores a record and asks for a code, the other a headless shop
 * whose settings popup redeems it. The server answers in real time while the shop advances by
 * frames, so the tests step frames until a condition holds. Services are installed before the
 * runtime and the shop are built. A last test checks that the row is hidden when no server is in
 * play.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ShopUiFixture.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "online/CloudAccount.h"
#include "online/DesktopGameServices.h"
#include "online/ServerGameServices.h"
#include "state/ClassPackager.h"
#include "state/GPGSSystem.h"
#include "state/MainSave.h"
#include "state/SaveManager.h"
#include "support/ServerProcess.h"
#include "ui/objectIndex.h"

namespace fry {
namespace {

using Result = ServerGameServices::CodeResult;
// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kRow = "Frame/SettingList/Content/CloudSaveRow/";
// How long to wait for the server's answers: they come in milliseconds, and every wait ends
// as soon as they have, but a loaded machine (the sanitizers, two cores) may take far longer.
constexpr std::chrono::seconds kPatience{60};

// The phone's side, without a screen: its account holds a game at day 6, and it makes
// the code the player reads off it.
std::string PhoneCode(const testing::ServerProcess& server, const TempDir& folder) {
    ServerGameServices phone(server.url(), folder.File(CloudAccount::kFileName),
                             [] { return std::string("Cloud Fry"); });
    phone.Configure({true, false});
    phone.SignIn({});
    phone.WaitIdle(kPatience);
    MainSave record;
    record.inGameDate = 20200106;
    record.shopName = "Cloud Fry";
    const std::string packed = ClassPackager::ClassToStringOrNull(record);
    // The callback starts the commit only once the open has answered, hence the two waits below:
    // one for the open, one for the commit. The lambda borrows phone and packed, which both
    // outlive those waits.
    phone.OpenWithAutomaticConflictResolution(
        "save", DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameRequestStatus, const SavedGameMetadata& game) {
            phone.CommitUpdate(game, {}, {packed.begin(), packed.end()}, {});
        });
    phone.WaitIdle(kPatience);
    phone.WaitIdle(kPatience);
    // Stays empty if no code is made, which the caller's length check then catches.
    std::string code;
    phone.MakeTransferCode([&](Result, const std::string& made) { code = made; });
    phone.WaitIdle(kPatience);
    return code;
}

class CloudSaveRowTest : public ::testing::Test {
  protected:
    // The tests compare English texts. The language is global, so the destructor puts it back even
    // when an ASSERT leaves a test early.
    CloudSaveRowTest() { Localization::SetLanguage("en"); }
    ~CloudSaveRowTest() override { Localization::SetLanguage("ko"); }

    // Steps frames until `done` holds, for at most kPatience of real time.
    bool StepUntil(HeadlessRuntime& h, const std::function<bool()>& done) {
        // The condition is tested before the deadline, so one that already holds costs no frame.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            h.Step();
            // Gives the server process real time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::string TextAt(testing::ShopUiFixture& ui, const std::string& path) {
        GameObject* o = ui.Slot(objectIndex::settingPopup)->FindChild(kRow + path);
        return o != nullptr ? o->GetComponent<Text>()->text : "<none>";
    }
    static void OpenSettings(HeadlessRuntime& h, testing::ShopUiFixture& ui) {
        h.Click(h.runtime().Find("SettingButton"));
        ui.Settle();
        GameObject* slot = ui.Slot(objectIndex::settingPopup);
        slot->FindChild("Frame/SettingList")
            ->GetComponent<ScrollView>()
            ->ScrollToShow(slot->FindChild(std::string(kRow) + "UseCodeButton"));
        h.Step(2);
    }

    // Declared before server_, whose arguments use it; members are destroyed in reverse, so the
    // folder also outlasts the server object.
    TempDir data_;
    // Port 0 lets the system pick a free port, so the address has to be asked from url().
    testing::ServerProcess server_{{"--data", data_.File("server"), "--port", "0", "--log-level", "warn"}};
};

TEST_F(CloudSaveRowTest, TheSettingsShowTheAccountMakeACodeAndTakeOneThatBringsTheCloudGameHere) {
    TempDir phoneFolder;
    const std::string phoneCode = PhoneCode(server_, phoneFolder);
    ASSERT_EQ(phoneCode.size(), 9u);

    TempDir desktopFolder;
    // The lambda reads the shop name when it is called, not here, so the name set further down is
    // the one the status shows.
    GPGSSystem::SetServices(
        std::make_shared<ServerGameServices>(server_.url(), desktopFolder.File(CloudAccount::kFileName),
                                             [] { return std::string(SaveManager::PlayerData().shopName); }));
    HeadlessRuntime h;
    testing::ShopUiFixture ui(h);
    SaveManager::PlayerData().shopName = "Desk Fry";
    SaveManager::PlayerData().inGameDate = 20200102;
    ASSERT_TRUE(StepUntil(h, [] { return static_cast<bool>(SaveManager::PlayerData().isCloudLoad); }));
    OpenSettings(h, ui);
    EXPECT_EQ(TextAt(ui, "CloudStatus"), "Signed in as Desk Fry");

    // This device's own code, for the next device.
    ui.ClickIn(objectIndex::settingPopup, std::string(kRow) + "ShowCodeButton");
    // rfind with position 0 is a test for the prefix.
    ASSERT_TRUE(StepUntil(h, [&] { return TextAt(ui, "CodeText").rfind("Code ", 0) == 0; }));
    const std::string shown = TextAt(ui, "CodeText");
    // The code differs from run to run, so only the length of the sentence is compared.
    EXPECT_EQ(shown.size(), std::string("Code XXXX-XXXX, valid for 24 hours").size()) << shown;

    // A wrong code says so, and changes nothing.
    auto* field = ui.Slot(objectIndex::settingPopup)
                      ->FindChild(std::string(kRow) + "CodeInput")
                      ->GetComponent<InputField>();
    // Has the shape of a real code, four characters, a hyphen and four more.
    ui.TypeInto(field, "KTMA-QHEW");
    ui.ClickIn(objectIndex::settingPopup, std::string(kRow) + "UseCodeButton");
    ui.Settle();
    ASSERT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    ASSERT_TRUE(
        StepUntil(h, [&] { return TextAt(ui, "CodeText") == "That code is unknown, used or expired."; }));
    EXPECT_EQ(SaveManager::PlayerData().inGameDate, 20200102);

    // Asked first; declining keeps the game here.
    ui.TypeInto(field, phoneCode);
    ui.ClickIn(objectIndex::settingPopup, std::string(kRow) + "UseCodeButton");
    ui.Settle();
    // Declining must not use the code up: the same one is redeemed below.
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/NoButton");
    h.StepSeconds(0.5);
    EXPECT_EQ(SaveManager::PlayerData().inGameDate, 20200102);

    // The phone's code, typed in small letters: the phone's game replaces this one.
    ui.TypeInto(field, [&] {
        std::string lower;
        for (char c : phoneCode) {
            // Only A to Z are shifted, so 'K' becomes 'k' while digits and the hyphen pass
            // unchanged.
            lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return lower;
    }());
    ui.ClickIn(objectIndex::settingPopup, std::string(kRow) + "UseCodeButton");
    ui.Settle();
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    // 20200106 is the date PhoneCode stored; until the load arrives the record still says
    // 20200102.
    ASSERT_TRUE(StepUntil(h, [] { return SaveManager::PlayerData().inGameDate == 20200106; }));
    EXPECT_EQ(static_cast<std::string>(SaveManager::PlayerData().shopName), "Cloud Fry");
    EXPECT_TRUE(SaveManager::PlayerData().isCloudLoad);
    EXPECT_EQ(TextAt(ui, "CodeText"), "The game was loaded from the cloud.");
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(StepUntil(h, [&] { return TextAt(ui, "CloudStatus") == "Signed in as Cloud Fry"; }));

    // The popup stays open, so both texts already on show must be translated anew.
    Localization::SetLanguage("ko");
    h.Step(2);
    EXPECT_EQ(TextAt(ui, "CloudStatus"), "Cloud Fry 계정으로 로그인됨");
    EXPECT_EQ(TextAt(ui, "CodeText"), "클라우드에서 게임을 불러왔습니다.");
}

TEST_F(CloudSaveRowTest, WithoutAServerTheSettingsHaveNoCloudRows) {
    TempDir folder;
    // The first pass installs no services, the second installs ones that keep to a folder; each
    // builds its own runtime and shop.
    for (const bool folderServices : {false, true}) {
        SCOPED_TRACE(folderServices);
        if (folderServices) {
            GPGSSystem::SetServices(std::make_shared<DesktopGameServices>(folder.path(), "Player"));
        }
        HeadlessRuntime h;
        testing::ShopUiFixture ui(h);
        GameObject* row =
            ui.Slot(objectIndex::settingPopup)->FindChild("Frame/SettingList/Content/CloudSaveRow");
        ASSERT_NE(row, nullptr);
        // The row still exists but has no height, so it leaves no gap in the list.
        EXPECT_EQ(row->size.y, 0.0f);
        EXPECT_FALSE(row->activeInHierarchy());
    }
}

}  // namespace
}  // namespace fry
