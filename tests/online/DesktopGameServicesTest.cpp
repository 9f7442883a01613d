/*
 * Tests saved games kept as slot files in a folder that a sync tool may share between machines.
 * Requests are served in a fixed order: sign in, configure, activate, open a slot, then read or
 * commit with the metadata that the open returned. A commit closes that handle, so a further
 * commit needs a new open. The tests look at the files themselves as well as the reported
 * statuses, and move time by changing now_. Every test has its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/TempDir.h"
#include "online/DesktopGameServices.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using Status = SavedGameRequestStatus;

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::string Text(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

// Binary mode keeps the bytes as they are, so a header's newline compares exactly on any platform.
// A missing file reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << contents;
}

class DesktopGameServicesTest : public ::testing::Test {
  protected:
    // The clock reads now_ through the fixture at each call, so a test advances the service's time
    // simply by adding to it. Two services made with the same profile share one folder.
    DesktopGameServices Make(const std::string& profile = "Player One") {
        return DesktopGameServices(temp_.path(), profile, [this] { return now_; });
    }
    // A failed ASSERT returns only from this helper, not from the test that called it. The
    // callback writes to a local variable, which works because the service calls it before SignIn
    // returns; the helpers below rely on the same.
    static void Ready(DesktopGameServices& s) {
        bool ok = false;
        s.SignIn([&](bool success) { ok = success; });
        ASSERT_TRUE(ok);
        s.Configure({true, true});
        s.Activate();
    }
    struct Opened {
        Status status;
        SavedGameMetadata game;
    };
    static Opened Open(DesktopGameServices& s,
                       ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLongestPlaytime) {
        // Starts as a failure, so a callback that is not called cannot pass for a successful open.
        Opened o{Status::InternalError, {}};
        s.OpenWithAutomaticConflictResolution("save", DataSource::ReadCacheOrNetwork, strategy,
                                              [&](Status st, const SavedGameMetadata& g) {
                                                  o = {st, g};
                                              });
        return o;
    }
    static std::pair<Status, std::string> Read(DesktopGameServices& s, const SavedGameMetadata& g) {
        // The placeholder text tells a read that never answered from an empty slot, which answers
        // with an empty string.
        std::pair<Status, std::string> r{Status::InternalError, "<none>"};
        s.ReadBinaryData(g, [&](Status st, const std::vector<std::uint8_t>& d) { r = {st, Text(d)}; });
        return r;
    }
    static Status Commit(DesktopGameServices& s, const SavedGameMetadata& g, const std::string& data) {
        Status r = Status::InternalError;
        s.CommitUpdate(g, {}, Bytes(data), [&](Status st, const SavedGameMetadata&) { r = st; });
        return r;
    }
    // Matches the default profile of Make; a service made with another name keeps its files
    // elsewhere.
    fs::path ProfileDir() const { return fs::path(temp_.path()) / "Player One"; }

    TempDir temp_;
    double now_ = 100.0;
};

TEST_F(DesktopGameServicesTest, RoundTripThroughTheFolder) {
    auto services = Make();
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_EQ(services.DisplayName(), "");
    Ready(services);
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(services.DisplayName(), "Player One");

    auto first = Open(services);
    ASSERT_EQ(first.status, Status::Success);
    EXPECT_TRUE(first.game.isOpen);
    EXPECT_EQ(Read(services, first.game), std::make_pair(Status::Success, std::string()));  // a new slot

    // Play time is the clock time between open and commit: 90 seconds, written as 90000
    // milliseconds in the header.
    now_ += 90.0;
    const std::string record = "{\"gold\":\"7\",\"shopName\":\"치킨집\"}";
    EXPECT_EQ(Commit(services, first.game, record), Status::Success);
    // The header is one line with the format number and the play time; everything after its
    // newline is the record, byte for byte.
    EXPECT_EQ(ReadFile(services.SlotPath("save")), "FRYSHOP-SLOT 1 90000\n" + record);
    // The commit closed that handle.
    EXPECT_EQ(Read(services, first.game).first, Status::BadInputError);

    // Another machine with the same synced folder and profile reads it back.
    auto other = Make();
    Ready(other);
    const auto second = Open(other);
    ASSERT_EQ(second.status, Status::Success);
    EXPECT_DOUBLE_EQ(second.game.totalTimePlayedSeconds, 90.0);
    EXPECT_EQ(Read(other, second.game), std::make_pair(Status::Success, record));
    // Its play time goes on from the slot's.
    now_ += 10.0;
    // Opened at 90 seconds played and committed 10 seconds later: 90000 + 10000 = 100000.
    EXPECT_EQ(Commit(other, second.game, "next"), Status::Success);
    EXPECT_EQ(ReadFile(other.SlotPath("save")), "FRYSHOP-SLOT 1 100000\nnext");
}

TEST_F(DesktopGameServicesTest, StatusesOfRequestsThatCannotBeServed) {
    // Configured and activated but not signed in: the missing sign-in is what the status reports.
    auto signedOut = Make();
    signedOut.Configure({true, false});
    signedOut.Activate();
    EXPECT_EQ(Open(signedOut).status, Status::AuthenticationError);

    // Signed in but never activated, which gives a different status from a missing sign-in.
    auto inactive = Make();
    bool ok = false;
    inactive.SignIn([&](bool s) { ok = s; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(Open(inactive).status, Status::InternalError);

    auto services = Make();
    Ready(services);
    // Starts as Success so that the check fails if the callback is never called.
    Status badName = Status::Success;
    services.OpenWithAutomaticConflictResolution("../escape", DataSource::ReadNetworkOnly,
                                                 ConflictResolutionStrategy::UseLongestPlaytime,
                                                 [&](Status st, const SavedGameMetadata&) { badName = st; });
    EXPECT_EQ(badName, Status::BadInputError);

    // A correct slot name is not enough: the open id must belong to a handle that the service gave
    // out and that is still open.
    SavedGameMetadata forged;
    forged.filename = "save";
    forged.openId = 999;
    EXPECT_EQ(Read(services, forged).first, Status::BadInputError);
    EXPECT_EQ(Commit(services, forged, "x"), Status::BadInputError);

    const auto opened = Open(services);
    ASSERT_EQ(opened.status, Status::Success);
    // One byte above the limit is refused before anything is written. The missing file also shows
    // that opening a new slot does not create it.
    EXPECT_EQ(Commit(services, opened.game, std::string(DesktopGameServices::kMaxSlotBytes + 1, 'x')),
              Status::BadInputError);
    EXPECT_FALSE(fs::exists(services.SlotPath("save")));
}

TEST_F(DesktopGameServicesTest, ProfileNamesThatCannotBeFoldersDoNotSignIn) {
    // Covers an empty name, dot names, separators, a drive-like colon, a trailing dot or space, a
    // control character, a byte that cannot occur in UTF-8 and a name of 65 characters.
    const std::vector<std::string> refused = {"",          "..",      ".hidden",           "a/b",
                                              "a\\b",      "c:",      "trailing.",         "trailing ",
                                              "tab\there", "bad\xFF", std::string(65, 'p')};
    for (const std::string& name : refused) {
        auto services = Make(name);
        // Starts as true, so the check needs the callback to report the refusal.
        bool result = true;
        services.SignIn([&](bool s) { result = s; });
        EXPECT_FALSE(result) << name;
        EXPECT_FALSE(services.IsSignedIn()) << name;
    }
    // Spaces inside the name and letters outside ASCII are allowed.
    for (const std::string name : {"닭집 사장", "player_1", "Ana-María"}) {
        EXPECT_TRUE(DesktopGameServices::IsValidProfileName(name)) << name;
    }
    // The temporary folder is still empty: a refused sign-in leaves no folder behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 0);
}

// A slot is replaced through a fresh temporary file of its own: what lies at a fixed
// temporary name (a link to another file, a folder) is neither written through nor in the way.
TEST_F(DesktopGameServicesTest, CommitsWriteThroughAFreshTemporaryFile) {
    auto services = Make();
    // Must come before the symlink, which needs the profile folder to exist; the test does not
    // create that folder itself.
    Ready(services);
    const fs::path slot = services.SlotPath("save");
    WriteFile(fs::path(temp_.path()) / "victim", "keep me");
    fs::create_symlink(fs::path(temp_.path()) / "victim", fs::path(slot.string() + ".tmp"));
    auto opened = Open(services);
    ASSERT_EQ(opened.status, Status::Success);
    EXPECT_EQ(Commit(services, opened.game, "first"), Status::Success);
    EXPECT_EQ(ReadFile(fs::path(temp_.path()) / "victim"), "keep me");
    fs::remove(fs::path(slot.string() + ".tmp"));
    // The same name is now taken by a folder, which could be neither opened for writing nor
    // replaced by a file.
    fs::create_directory(fs::path(slot.string() + ".tmp"));
    // The first commit closed its handle, so the second one needs a new open.
    opened = Open(services);
    ASSERT_EQ(opened.status, Status::Success);
    EXPECT_EQ(Commit(services, opened.game, "second"), Status::Success);
    EXPECT_NE(ReadFile(slot).find("\nsecond"), std::string::npos);
    // No temporary file may remain after the commits. The folder ending in .tmp does not match,
    // because the pattern includes the dash that follows.
    for (const auto& entry : fs::directory_iterator(ProfileDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

// An open that cannot parse the slot reports an error instead of treating it as a new, empty one,
// since a later commit would then replace the player's data.
TEST_F(DesktopGameServicesTest, UnreadableSlotIsKeptAndNotOverwritten) {
    auto services = Make();
    Ready(services);
    const std::string garbage = "not a slot file at all";
    WriteFile(services.SlotPath("save"), garbage);
    EXPECT_EQ(Open(services).status, Status::InternalError);
    EXPECT_EQ(ReadFile(services.SlotPath("save")), garbage);
}

TEST_F(DesktopGameServicesTest, SlotFileParserRejectsWhatItCannotRead) {
    EXPECT_EQ(DesktopGameServices::ParseSlotFile("FRYSHOP-SLOT 1 5\nabc")->playedMilliseconds, 5);
    // A header with zero play time and nothing after its newline is valid and holds an empty
    // record.
    EXPECT_EQ(Text(DesktopGameServices::ParseSlotFile("FRYSHOP-SLOT 1 0\n")->data), "");
    // In order: no text, no newline, another format number, no play time, a negative one, trailing
    // characters, a number above the signed 64-bit maximum of 9223372036854775807, and a prefix in
    // the wrong case.
    for (const char* bad :
         {"", "FRYSHOP-SLOT 1 5", "FRYSHOP-SLOT 2 5\nx", "FRYSHOP-SLOT 1 \nx", "FRYSHOP-SLOT 1 -5\nx",
          "FRYSHOP-SLOT 1 5x\nx", "FRYSHOP-SLOT 1 9999999999999999999\nx", "fryshop-slot 1 5\nx"}) {
        EXPECT_FALSE(DesktopGameServices::ParseSlotFile(bad)) << bad;
    }
}

// A sync tool that met two machines' writes leaves a conflict copy beside the slot.
TEST_F(DesktopGameServicesTest, ConflictCopiesResolveToTheLongestPlayTime) {
    auto services = Make();
    Ready(services);
    const fs::path slot = services.SlotPath("save");
    WriteFile(slot, "FRYSHOP-SLOT 1 5000\nshort");
    WriteFile(ProfileDir() / "save.sync-conflict-20260101-120000-ABC.slot", "FRYSHOP-SLOT 1 9000\nlong");
    WriteFile(ProfileDir() / "save (Laptop's conflicted copy).slot", "FRYSHOP-SLOT 1 7000\nmiddle");
    WriteFile(ProfileDir() / "save conflict broken.slot", "garbage");

    // The open compares 5000, 9000 and 7000 milliseconds, skips the copy it cannot parse, and puts
    // the contents of the longest into the slot: 9.0 seconds played.
    const auto opened = Open(services);
    ASSERT_EQ(opened.status, Status::Success);
    EXPECT_DOUBLE_EQ(opened.game.totalTimePlayedSeconds, 9.0);
    EXPECT_EQ(Read(services, opened.game).second, "long");
    EXPECT_EQ(ReadFile(slot), "FRYSHOP-SLOT 1 9000\nlong");

    // Nothing is lost: the replaced slot and the copies are kept, and not looked at again;
    // the unreadable copy is left alone.
    EXPECT_EQ(ReadFile(slot.string() + ".previous.resolved"), "FRYSHOP-SLOT 1 5000\nshort");
    EXPECT_TRUE(fs::exists(ProfileDir() / "save.sync-conflict-20260101-120000-ABC.slot.resolved"));
    EXPECT_TRUE(fs::exists(ProfileDir() / "save (Laptop's conflicted copy).slot.resolved"));
    EXPECT_TRUE(fs::exists(ProfileDir() / "save conflict broken.slot"));
    // The second open no longer finds the renamed copies, so it succeeds with the slot unchanged.
    EXPECT_EQ(Open(services).status, Status::Success);
    EXPECT_EQ(ReadFile(slot), "FRYSHOP-SLOT 1 9000\nlong");
}

// Both files hold 9000 milliseconds, so this is a tie: a copy must have strictly more play time to
// replace the slot.
TEST_F(DesktopGameServicesTest, SlotWithTheLongestPlayTimeStaysWhenItWins) {
    auto services = Make();
    Ready(services);
    const fs::path slot = services.SlotPath("save");
    WriteFile(slot, "FRYSHOP-SLOT 1 9000\nmine");
    WriteFile(ProfileDir() / "save.conflict.slot", "FRYSHOP-SLOT 1 9000\ntheirs");
    const auto opened = Open(services);
    ASSERT_EQ(opened.status, Status::Success);
    EXPECT_EQ(Read(services, opened.game).second, "mine");
    // The slot was not replaced, so there is no earlier version to keep; the losing copy is still
    // renamed so that later opens pass over it.
    EXPECT_FALSE(fs::exists(slot.string() + ".previous.resolved"));
    EXPECT_TRUE(fs::exists(ProfileDir() / "save.conflict.slot.resolved"));
}

}  // namespace
}  // namespace fry
