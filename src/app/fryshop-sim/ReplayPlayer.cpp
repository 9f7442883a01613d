/*
 * Replays a recorded run on a headless game. Prepare sets the language, puts the start record in
 * place and starts the game; Play must follow with the same recording, queues its events at their
 * frame numbers and steps to the recorded length. Meanwhile a DayComparison holds the days' ends
 * against the recorded ones and keeps the first mismatch, which does not stop the replay.
 * FinalRecord runs this whole sequence on a game of its own.
 */
#include "ReplayPlayer.h"

#include "HeadlessGame.h"
#include "app/input-recording/DayDigest.h"
#include "app/input-recording/DayEndWatch.h"
#include "app/input-recording/InputRecording.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "state/AtomicFileWriter.h"

namespace fry {

void ReplayPlayer::Prepare(HeadlessGame& game, const InputRecording& recording) {
    if (!recording.language.empty()) {
        Localization::SetLanguage(recording.language);
    }
    // A parsed record wins over the raw file, and with neither nothing is placed. Either one has
    // to be there before Start.
    if (recording.startRecord) {
        game.PlaceRecord(*recording.startRecord);
    } else if (recording.startFile) {
        // An unreadable file is met again as it was, not checked.
        AtomicFileWriter::Write(game.SaveFilePath(), *recording.startFile);
    }
    game.Start();
}

namespace {

// Splits a number by its decimal places into year, month and day: 10203 gives "1-02-03".
std::string DateText(std::int32_t date) {
    const auto two = [](std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(date / 10000) + "-" + two(date / 100 % 100) + "-" + two(date % 100);
}

// Compares the days' ends a replay meets with those its recording keeps, and keeps the first
// that differs.
class DayComparison {
  public:
    explicit DayComparison(const InputRecording& recording) : recording_(recording) {}

    void AfterFrame(std::uint64_t frames) {
        // The watch is asked before the test for a parting, so it goes on seeing every frame even
        // when its answer is no longer used.
        const auto day = watch_.AfterFrame(frames);
        if (!day || parting_) {
            return;
        }
        if (next_ >= recording_.dayEnds.size()) {
            Part(day->date, frames, {},
                 "the replay ended the day " + DateText(day->date) + " in frame " + std::to_string(frames) +
                     ", after the last day the recording keeps");
            return;
        }
        // Ends are paired strictly in order: the first met with the first kept, and so on. Digests
        // are compared only when frame and date both agree.
        const InputRecording::DayEnd& kept = recording_.dayEnds[next_++];
        if (kept.frame != day->frame || kept.date != day->date) {
            Part(kept.date, kept.frame, {},
                 "the recorded run ended the day " + DateText(kept.date) + " in frame " +
                     std::to_string(kept.frame) + ", the replay ended the day " + DateText(day->date) +
                     " in frame " + std::to_string(frames));
            return;
        }
        auto members = DayDigest::Differences(recording_.members, kept.digest, day->digest);
        if (!members.empty()) {
            std::string text = "the replay parted from the recorded run at the end of the day " +
                               DateText(kept.date) + " (frame " + std::to_string(kept.frame) +
                               "): the first member that differs is " + members.front();
            if (members.size() > 1) {
                text += " (" + std::to_string(members.size() - 1) + " more differ)";
            }
            // The text is finished before members is moved away, since it names the first one.
            // With three members it adds "(2 more differ)".
            Part(kept.date, kept.frame, std::move(members), text);
        }
    }

    // At the end of the replay: a day's end the recording keeps and the replay never reached.
    std::optional<ReplayPlayer::Parting> Finish(std::uint64_t frames) {
        // An earlier parting stands. Otherwise a kept end still waiting at next_ is one the replay
        // missed.
        if (!parting_ && next_ < recording_.dayEnds.size()) {
            const InputRecording::DayEnd& kept = recording_.dayEnds[next_];
            Part(kept.date, kept.frame, {},
                 "the recorded run ended the day " + DateText(kept.date) + " in frame " +
                     std::to_string(kept.frame) + "; the replay did not end it in its " +
                     std::to_string(frames) + " frames");
        }
        return parting_;
    }

  private:
    // Called only while parting_ is empty, which is what makes the kept parting the first.
    void Part(std::int32_t date, std::uint64_t frame, std::vector<std::string> members, std::string text) {
        parting_ = ReplayPlayer::Parting{date, frame, std::move(members), std::move(text)};
    }

    // Held by reference, so the recording must outlive the comparison.
    const InputRecording& recording_;
    DayEndWatch watch_;
    std::size_t next_ = 0;
    std::optional<ReplayPlayer::Parting> parting_;
};

}  // namespace

std::optional<ReplayPlayer::Parting> ReplayPlayer::Play(HeadlessGame& game, const InputRecording& recording) {
    Runtime& rt = game.rt();
    // Recordings made before the days' ends were kept are played unchecked.
    const bool checked = !recording.members.empty();
    DayComparison days(recording);
    // Frames are the runtime's own count, as the recording game read it when it queued.
    const std::uint64_t frames = recording.FrameCount();
    std::size_t next = 0;
    // Entries older than the runtime's present frame are skipped. The loop below takes only
    // entries of exactly the current frame, so an older one left at next would hold back
    // everything after it. For the same reason the entries must be in frame order.
    while (next < recording.entries.size() && recording.entries[next].frame < rt.frameCount()) {
        ++next;
    }
    while (rt.frameCount() < frames) {
        // Read before the step, because the events of frame f must be queued before that frame
        // runs.
        const std::uint64_t f = rt.frameCount();
        for (; next < recording.entries.size() && recording.entries[next].frame == f; ++next) {
            const InputRecording::Entry& e = recording.entries[next];
            // An entry with a screen width is a change of size, any other an input event. Both
            // kinds keep their recorded order within a frame.
            if (e.screenWidth > 0) {
                rt.SetScreenSize(e.screenWidth, e.screenHeight);
            } else {
                rt.PushInput(e.event);
            }
        }
        game.h().Step();
        if (checked) {
            days.AfterFrame(rt.frameCount());
        }
    }
    // An empty result means either that the days' ends agreed or that nothing was checked.
    return checked ? days.Finish(rt.frameCount()) : std::nullopt;
}

std::string ReplayPlayer::FinalRecord(const InputRecording& recording) {
    HeadlessGame::Options options;
    options.seed = recording.seed;
    options.screenWidth = recording.screenWidth;
    options.screenHeight = recording.screenHeight;
    HeadlessGame game(options);
    Prepare(game, recording);
    // The parting is dropped here: the caller gets the final record even when the replay left the
    // recorded run.
    Play(game, recording);
    return HeadlessGame::RecordText();
}

std::vector<std::string> ReplayPlayer::Differences(const InputRecording& recording, const std::string& build,
                                                   const std::string& content) {
    std::vector<std::string> differences;
    // An empty build or content counts as unknown and gets its own sentence. Each of the two adds
    // at most one, so the list holds 0 to 2.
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
