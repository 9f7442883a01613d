#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fry {

class HeadlessGame;
class InputRecording;

// Plays a recorded run back on the headless game: the same seed, screen and start
// record, the same events delivered in the same frames, as many frames as the run had.
class ReplayPlayer {
  public:
    // Makes the game's start as the recording says: its save file, then the title.
    static void Prepare(HeadlessGame& game, const InputRecording& recording);
    // Where a replay parted from its recorded run: the first day whose end the recording
    // keeps and the replay did not meet alike (in another frame, or with other members), and
    // the members that differed then, in the record's order.
    struct Parting {
        std::int32_t date = 0;
        std::uint64_t frame = 0;
        std::vector<std::string> members;
        // One sentence saying so.
        std::string text;
    };
    // Delivers the events frame by frame to the end of the run; where it parted from the
    // recorded run, when the recording keeps its days' ends and one of them was not met.
    static std::optional<Parting> Play(HeadlessGame& game, const InputRecording& recording);
    // A fresh game, prepared and played; the final record's JSON text.
    static std::string FinalRecord(const InputRecording& recording);
    // What tells the recording's run apart from a run of this build with these tables
    // (another build version, other tables, or a recording that does not say): one
    // sentence each, none when the replay is the same run.
    static std::vector<std::string> Differences(const InputRecording& recording, const std::string& build,
                                                const std::string& content);
};

}  // namespace fry
