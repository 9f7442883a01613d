#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "ReplayPlayer.h"
#include "Simulation.h"
#include "app/input-recording/DayDigest.h"
#include "app/input-recording/InputRecording.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {

std::string Data(const std::string& name) {
    const char* dir = std::getenv("FRYSHOP_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/app/data") + "/" + name;
}

SimOptions Recorded(Strategy::Kind kind, int days, std::uint64_t seed, const TempDir& dir,
                    const std::string& tag) {
    SimOptions o;
    o.strategy = Strategy(kind);
    o.days = days;
    o.seed = seed;
    o.progress = false;
    o.recordFile = dir.File(tag + ".recording");
    o.saveFile = dir.File(tag + ".save");
    return o;
}

TEST(ReplayTest, ARecordedRunPlaysBackToTheSameRecord) {
    TempDir dir;
    Simulation first(Recorded(Strategy::Kind::Greedy, 3, 21, dir, "first"));
    first.Run();
    const InputRecording recording = InputRecording::Read(dir.File("first.recording"));
    EXPECT_EQ(recording.seed, 21u);
    EXPECT_EQ(recording.FrameCount(), first.frames());
    EXPECT_FALSE(recording.startRecord.has_value());
    EXPECT_EQ(ReplayPlayer::FinalRecord(recording), first.FinalRecord());

    // From a save, the recording carries the start record along.
    SimOptions later = Recorded(Strategy::Kind::Fryer, 2, 22, dir, "later");
    later.startFile = dir.File("first.save");
    Simulation second(later);
    second.Run();
    const InputRecording fromSave = InputRecording::Read(dir.File("later.recording"));
    ASSERT_TRUE(fromSave.startRecord.has_value());
    EXPECT_EQ(*fromSave.startRecord, first.FinalRecord());
    EXPECT_EQ(ReplayPlayer::FinalRecord(fromSave), second.FinalRecord());
}

TEST(ReplayTest, ARecordingWithAnotherSeedOrAMissingTouchEndsElsewhere) {
    TempDir dir;
    Simulation run(Recorded(Strategy::Kind::Greedy, 2, 31, dir, "run"));
    run.Run();
    InputRecording recording = InputRecording::Read(dir.File("run.recording"));
    InputRecording reseeded = recording;
    reseeded.seed = 32;
    EXPECT_NE(ReplayPlayer::FinalRecord(reseeded), run.FinalRecord());
    // Without the touch on the title the game never leaves it.
    recording.entries.erase(recording.entries.begin(), recording.entries.begin() + 2);
    EXPECT_NE(ReplayPlayer::FinalRecord(recording), run.FinalRecord());
}

// A short run kept with the tests: three days of the greedy bot (naming the shop, reading
// the tutorial, buying, researching, training the chef, frying). Any change to the game
// that changes what the same touches lead to shows here. When a change moves the controls
// on purpose, make the pair again:
//   fryshop-sim --days 3 --strategy greedy --seed 11 --quiet
//       --record tests/app/data/three-days.recording --record-json tests/app/data/three-days.final.json
std::string ExpectedRecord(const std::string& name) {
    std::string expected = Simulation::ReadFile(Data(name));
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
        expected.pop_back();
    }
    return expected;
}

TEST(ReplayTest, TheKeptRecordingStillEndsInItsRecord) {
    const InputRecording recording = InputRecording::Read(Data("three-days.recording"));
    EXPECT_EQ(ReplayPlayer::FinalRecord(recording), ExpectedRecord("three-days.final.json"));
}

// The game itself recorded this first evening (fryshop --offscreen --frames 4000 --lang en
// --script game-first-evening.script --record ...): the title, the name, the tutorial, five
// chickens fried and sold; the expected record is the save the game left. Played back
// headless, the same touches in the same frames lead to the same record.
TEST(ReplayTest, TheGamesOwnRecordingEndsInTheRecordTheGameSaved) {
    const InputRecording recording = InputRecording::Read(Data("game-first-evening.recording"));
    EXPECT_EQ(recording.language, "en");
    EXPECT_EQ(recording.FrameCount(), 4000u);
    EXPECT_EQ(ReplayPlayer::FinalRecord(recording), ExpectedRecord("game-first-evening.final.json"));
}

// A fresh game played from the recording: where it parted from the recorded run.
std::optional<ReplayPlayer::Parting> PartingOf(const InputRecording& recording) {
    HeadlessGame::Options options;
    options.seed = recording.seed;
    options.screenWidth = recording.screenWidth;
    options.screenHeight = recording.screenHeight;
    HeadlessGame game(options);
    ReplayPlayer::Prepare(game, recording);
    return ReplayPlayer::Play(game, recording);
}

// The record's members by name, as the recording's digests cover them.
std::size_t MemberAt(const InputRecording& recording, const std::string& name) {
    const auto at = std::find(recording.members.begin(), recording.members.end(), name);
    EXPECT_NE(at, recording.members.end()) << name;
    return static_cast<std::size_t>(at - recording.members.begin());
}

// A recording keeps the record's digests at each day's end, and a replay that parts from the
// recorded run names the first day and the first member that differ.
TEST(ReplayTest, AReplayThatPartsNamesTheFirstDayAndMemberThatDiffer) {
    TempDir dir;
    Simulation run(Recorded(Strategy::Kind::Greedy, 3, 41, dir, "run"));
    run.Run();
    const InputRecording recording = InputRecording::Read(dir.File("run.recording"));
    ASSERT_EQ(recording.dayEnds.size(), 3u);
    EXPECT_EQ(recording.dayEnds[0].date, 20200101);
    EXPECT_EQ(recording.dayEnds[2].date, 20200103);
    EXPECT_FALSE(PartingOf(recording).has_value());

    // A digest changed: the replay parts at that day, in that member.
    const struct {
        std::size_t day;
        std::vector<std::string> members;
    } changed[] = {{1, {"likePoint"}}, {0, {"crystal", "questIndex"}}, {2, {"gold"}}};
    for (const auto& c : changed) {
        InputRecording tampered = recording;
        for (const std::string& member : c.members) {
            std::string& digest = tampered.dayEnds[c.day].digest;
            char& digit = digest[MemberAt(recording, member) * DayDigest::kDigits];
            digit = digit == '0' ? '1' : '0';
        }
        const auto parting = PartingOf(tampered);
        ASSERT_TRUE(parting.has_value()) << c.day;
        EXPECT_EQ(parting->date, recording.dayEnds[c.day].date);
        EXPECT_EQ(parting->frame, recording.dayEnds[c.day].frame);
        EXPECT_EQ(parting->members, c.members);
        EXPECT_NE(parting->text.find("the first member that differs is " + c.members.front()),
                  std::string::npos)
            << parting->text;
    }

    // Another seed: the same touches meet other customers, and the replay says at which of
    // the kept days' ends it parted.
    InputRecording reseeded = recording;
    reseeded.seed = 42;
    const auto elsewhere = PartingOf(reseeded);
    ASSERT_TRUE(elsewhere.has_value());
    const auto day = std::find_if(recording.dayEnds.begin(), recording.dayEnds.end(),
                                  [&](const auto& d) { return d.date == elsewhere->date; });
    ASSERT_NE(day, recording.dayEnds.end()) << elsewhere->text;
    EXPECT_NE(elsewhere->text.find("frame " + std::to_string(day->frame)), std::string::npos)
        << elsewhere->text;

    // A day the recording keeps that the replay does not end, and one it ends that the
    // recording does not keep.
    InputRecording longer = recording;
    longer.dayEnds.push_back({*recording.endFrame, 20200104, recording.dayEnds.back().digest});
    const auto missing = PartingOf(longer);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->date, 20200104);
    EXPECT_NE(missing->text.find("the replay did not end it"), std::string::npos) << missing->text;
    InputRecording shorter = recording;
    shorter.dayEnds.pop_back();
    const auto extra = PartingOf(shorter);
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(extra->date, 20200103);
    EXPECT_NE(extra->text.find("after the last day the recording keeps"), std::string::npos) << extra->text;

    // The recordings kept from before the days' ends were kept play as before, unchecked.
    const InputRecording old = InputRecording::Read(Data("three-days.recording"));
    EXPECT_TRUE(old.members.empty());
    EXPECT_FALSE(PartingOf(old).has_value());
}

}  // namespace
}  // namespace fry
