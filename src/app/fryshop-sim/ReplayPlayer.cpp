/*
 * Rebuilds the start of a recorded run and feeds its events back at the frames they were recorded
 * in. FinalRecord() ties the steps together: a game with the recorded seed and screen, then
 * Prepare(), then Play(). Differences() plays nothing; it only compares the labels of build and
 * tables.
 */
#include "ReplayPlayer.h"

#include "HeadlessGame.h"
#include "app/input-recording/InputRecording.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "state/AtomicFileWriter.h"

namespace fry {

// Language and save are put in place before Start(), which loads the title scene. A start record
// wins over a start file; with neither, no save is placed.
void ReplayPlayer::Prepare(HeadlessGame& game, const InputRecording& recording) {
    if (!recording.language.empty()) {
        Localization::SetLanguage(recording.language);
    }
    if (recording.startRecord) {
        game.PlaceRecord(*recording.startRecord);
    } else if (recording.startFile) {
        // An unreadable file is met again as it was, not checked.
        AtomicFileWriter::Write(game.SaveFilePath(), *recording.startFile);
    }
    game.Start();
}

void ReplayPlayer::Play(HeadlessGame& game, const InputRecording& recording) {
    Runtime& rt = game.rt();
    // Frames are the runtime's own count, as the recording game read it when it queued.
    const std::uint64_t frames = recording.FrameCount();
    std::size_t next = 0;
    // Entries from frames that have already passed are skipped. This and the loop below walk the
    // list once, so the entries must be in frame order.
    while (next < recording.entries.size() && recording.entries[next].frame < rt.frameCount()) {
        ++next;
    }
    while (rt.frameCount() < frames) {
        const std::uint64_t f = rt.frameCount();
        // Everything of frame f is delivered before the step that plays it, in the recorded order.
        // With entries at frames 7, 7 and 9, two go in before frame 7 is stepped, none before 8,
        // and one before 9.
        for (; next < recording.entries.size() && recording.entries[next].frame == f; ++next) {
            const InputRecording::Entry& e = recording.entries[next];
            // A positive width marks the entry as a change of screen size; otherwise it carries an
            // input event.
            if (e.screenWidth > 0) {
                rt.SetScreenSize(e.screenWidth, e.screenHeight);
            } else {
                rt.PushInput(e.event);
            }
        }
        game.h().Step();
    }
}

std::string ReplayPlayer::FinalRecord(const InputRecording& recording) {
    HeadlessGame::Options options;
    options.seed = recording.seed;
    options.screenWidth = recording.screenWidth;
    options.screenHeight = recording.screenHeight;
    HeadlessGame game(options);
    Prepare(game, recording);
    Play(game, recording);
    return HeadlessGame::RecordText();
}

std::vector<std::string> ReplayPlayer::Differences(const InputRecording& recording, const std::string& build,
                                                   const std::string& content) {
    // A missing label counts as a difference, because without it the runs cannot be shown to be
    // the same.
    std::vector<std::string> differences;
    if (recording.build.empty()) {
        differences.push_back("the recording does not say which build made it (this is FryShop " + build +
                              ")");
    } else if (recording.build != build) {
        differences.push_back("the recording was made by FryShop " + recording.build + ", this is FryShop " +
                              build);
    }
    if (recording.content.empty()) {
        differences.push_back("the recording does not say which tables it ran with (these hash to " +
                              content + ")");
    } else if (recording.content != content) {
        differences.push_back("the recording ran with tables that hash to " + recording.content +
                              ", these hash to " + content);
    }
    return differences;
}

}  // namespace fry
