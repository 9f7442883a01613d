#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/JsonGuard.h"

namespace fry {

// What a played run was given, so that it can be run again to the same end: the random
// seed, the screen size, the record it started from, and every input event with the
// frame it was delivered in. Frames are counted from the first frame of the run (0), and
// an event of frame F was queued before that frame was ticked. The run's frames all last
// exactly 1/60 s.
//
// Stored as JSON lines, so that a run that ended abruptly still leaves a readable file:
//   {"format":"fryshop-input-recording","version":1,"seed":7,"screen":[1080,1920],
//    "start":{...record...}|null,"startFile":"...sealed save..."|null,"language":"en",
//    "build":"0.1.0","content":"3f2a9c0d1b4e5f60"}
//   [frame,"down",x,y]   [frame,"up",x,y]   [frame,"move",x,y]
//   [frame,"wheel",x,y,notches]              (positive: turned away from the player)
//   [frame,"keydown","Escape"]   [frame,"keyup","Escape"]
//   [frame,"text","typed"]   [frame,"editing","composition"]
//   [frame,"screen",width,height]            (the window changed size)
//   {"dayEnd":frames,"date":20200101,"digest":"..."}   (a day of the run ended, below)
//   {"end":frames}                           (the run's length, when it closed normally)
// A day ends in the frame its date moves on: the line gives the frames played by then, the
// date that ended and the record's members' digests (DayDigest) in the order the header
// names them ("members":[...]). Recordings made before days were kept have neither and
// play as before, unchecked.
class InputRecording {
  public:
    static constexpr const char* kFormat = "fryshop-input-recording";
    static constexpr int kVersion = 1;
    // One line: an event of a few numbers, or the header with the start record (a save's
    // JSON, some 2 KB) or the unreadable save file the run began with (a few KB; a save's
    // bounds are 256 KB of JSON, 512 KB of file).
    static constexpr JsonGuard::Limits kLineLimits{"a line of a recording", std::size_t{1} << 20, 4096};
    // A replay steps every frame up to the end, so each event and the end may lie at most a
    // day of play (at 60 frames a second) after the event before them or the start: a run
    // is bounded by its events, and a hand-made end at frame 2^63 is refused, not played.
    static constexpr std::uint64_t kMaxFramesBetweenEvents = std::uint64_t{60} * 60 * 60 * 24;

    struct Entry {
        std::uint64_t frame = 0;
        InputEvent event;
        // A change of screen size instead of an input event, when width > 0.
        int screenWidth = 0;
        int screenHeight = 0;
    };

    std::uint64_t seed = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // The record's JSON text the run started from; none for a first run.
    std::optional<std::string> startRecord;
    // A save file the game could not read, kept as it was so that the run meets it again.
    std::optional<std::string> startFile;
    // The language the texts were shown in ("ko", "en"); none: the game's default.
    std::string language;
    // The version of the build that made the run and the hash of the balance tables it ran
    // with (BalanceTables::contentHash); empty in recordings made before they were kept.
    std::string build;
    std::string content;
    std::vector<Entry> entries;
    // The end of a day of the run: the frames played when the date moved on, the date that
    // ended and the digests of the record's members then.
    struct DayEnd {
        std::uint64_t frame = 0;
        std::int32_t date = 0;
        std::string digest;
    };
    // The members the day ends' digests cover, in order; none in older recordings.
    std::vector<std::string> members;
    std::vector<DayEnd> dayEnds;
    // The frames the run lasted; none when the file has no end line.
    std::optional<std::uint64_t> endFrame;

    // The frames to play back: the recorded length, or up to the last event's frame.
    std::uint64_t FrameCount() const;

    // Throws std::runtime_error saying which line is wrong and why.
    static InputRecording Parse(std::string_view text);
    static InputRecording Read(const std::string& path);

    std::string HeaderLine() const;
    static std::string EntryLine(const Entry& entry);
    static std::string DayEndLine(const DayEnd& day);
    static std::string EndLine(std::uint64_t frames);
    // The whole file.
    std::string ToText() const;

    static const char* KeyName(KeyCode key);
    static std::optional<KeyCode> KeyFromName(std::string_view name);
};

}  // namespace fry
