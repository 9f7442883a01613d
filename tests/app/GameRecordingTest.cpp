#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "ReplayPlayer.h"
#include "Simulation.h"
#include "app/input-recording/InputRecording.h"
#include "engine/headless/TempDir.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"
#include "support/BuiltProgram.h"

namespace fry {
namespace {

using Result = testing::BuiltProgram::Result;

Result RunGame(const std::string& arguments) {
    return testing::BuiltProgram("fryshop").Run(arguments);
}

// The game records a short offscreen run from a save it finds; the recording carries the
// seed asked for and that record, and plays back to the record the game saved at its end.
TEST(GameRecordingTest, TheGameRecordsWhatItIsGivenAndTheReplayEndsWhereItDid) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    // A shop of some days, as the simulator leaves it.
    SimOptions o;
    o.days = 2;
    o.progress = false;
    o.saveFile = data + "/" + SaveManager::kFileName;
    Simulation sim(o);
    sim.Run();
    Simulation::WriteTextFile(dir.File("touch.script"), "at 20 click TouchButton\nat 150 click CountInput\n");

    const Result r =
        RunGame("--offscreen --frames 200 --lang en --seed 5 --data-dir '" + data + "' --script '" +
                dir.File("touch.script") + "' --record '" + dir.File("run.recording") + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    const InputRecording recording = InputRecording::Read(dir.File("run.recording"));
    EXPECT_EQ(recording.seed, 5u);
    EXPECT_EQ(recording.language, "en");
    EXPECT_EQ(recording.FrameCount(), 200u);
    ASSERT_TRUE(recording.startRecord.has_value());
    EXPECT_EQ(*recording.startRecord, sim.FinalRecord());
    ASSERT_GE(recording.entries.size(), 4u);
    EXPECT_EQ(recording.entries[1].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(recording.entries[1].frame, 19u);

    const std::string saved = SaveFileCodec::OpenText(Simulation::ReadFile(o.saveFile), build::kSavePassword);
    EXPECT_EQ(ReplayPlayer::FinalRecord(recording), saved);
}

TEST(GameRecordingTest, ARunWithCloudSavesCannotBeRecorded) {
    TempDir dir;
    const Result r = RunGame("--offscreen --frames 5 --profile alice --data-dir '" + dir.path() +
                             "' --record '" + dir.File("r.recording") + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.output.find("cannot record a run with --profile"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir.File("r.recording")));
}

}  // namespace
}  // namespace fry
