#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ReplayPlayer.h"
#include "Simulation.h"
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

}  // namespace
}  // namespace fry
