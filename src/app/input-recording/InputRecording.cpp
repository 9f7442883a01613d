/*
 * Converts a recording between its text lines and the InputRecording struct. Parse goes through
 * the text once: the first line that isn't blank fills the header, and each later one becomes an
 * event, a day's end or the end of the run, checked against what was read before it. The writers
 * build the same lines one at a time, and ToText joins them in an order Parse accepts. Reader and
 * writer share the key table and the line limits, so a change to one side's format needs the same
 * change on the other.
 */
#include "app/input-recording/InputRecording.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/input-recording/DayDigest.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/WholeFile.h"

namespace fry {
namespace {

using Json = nlohmann::ordered_json;

// Read in both directions, by KeyName when writing and by KeyFromName when reading. The names
// stand in stored files, so renaming one makes recordings that hold the old name fail to parse.
constexpr struct {
    KeyCode key;
    const char* name;
} kKeys[] = {{KeyCode::None, "None"},     {KeyCode::Escape, "Escape"}, {KeyCode::Backspace, "Backspace"},
             {KeyCode::Return, "Return"}, {KeyCode::Delete, "Delete"}, {KeyCode::Left, "Left"},
             {KeyCode::Right, "Right"},   {KeyCode::Home, "Home"},     {KeyCode::End, "End"},
             {KeyCode::Shift, "Shift"},   {KeyCode::Space, "Space"},   {KeyCode::SelectAll, "SelectAll"},
             {KeyCode::Tab, "Tab"}};

// 32768, the longest side accepted both in the header and in a change of size.
constexpr int kMaxScreen = 1 << 15;

// The indent of -1 keeps the value on one line, and line breaks inside texts are escaped, so one
// call gives exactly one line of the file. Other characters beyond ASCII are escaped too.
std::string Dump(const Json& j) {
    // Text that is not UTF-8 (it never comes from the window) is kept readable.
    return j.dump(-1, ' ', true, Json::error_handler_t::replace);
}

// Never returns, so the code after a failed check can rely on what was checked.
[[noreturn]] void Fail(std::size_t line, const std::string& why) {
    throw std::runtime_error("recording line " + std::to_string(line) + ": " + why);
}

float Coordinate(const Json& j, std::size_t line) {
    if (!j.is_number()) {
        Fail(line, "a pointer position must be a number");
    }
    // Checked as a double before it is narrowed, so a value too large for a float is refused here
    // and doesn't reach the cast.
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e7) {
        Fail(line, "a pointer position is out of range");
    }
    return static_cast<float>(v);
}

int ScreenSide(const Json& j, std::size_t line) {
    // Negative numbers and fractions, even 1080.0, are not unsigned in the JSON library's terms
    // and fail first. The range is compared in 64 bits, so 4294967297 is refused and can't wrap to
    // 1 in the cast to int.
    if (!j.is_number_unsigned() || j.get<std::uint64_t>() < 1 || j.get<std::uint64_t>() > kMaxScreen) {
        Fail(line, "a screen size must be a whole number from 1 to " + std::to_string(kMaxScreen));
    }
    return static_cast<int>(j.get<std::uint64_t>());
}

// Checks the number alone; how it must lie to the frames around it is up to the callers.
std::uint64_t Frame(const Json& j, std::size_t line) {
    if (!j.is_number_unsigned()) {
        Fail(line, "a frame must be a whole number of 0 or more");
    }
    return j.get<std::uint64_t>();
}

bool IsName(const std::string& name) {
    constexpr std::size_t kLongest = 64;
    // Compares character ranges directly, so the result does not depend on the locale. An empty
    // name is refused.
    return !name.empty() && name.size() <= kLongest && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A frame at most a day of play after the last event (or the start).
void WithinADayOfTheLast(const InputRecording& r, std::uint64_t frame, std::size_t line) {
    // The subtraction below is unsigned, so the frame must not lie before the last event: callers
    // check the order first, or the difference would wrap to a huge number. With the last event at
    // frame 100, frame 5184100 is still accepted and 5184101 is not.
    const std::uint64_t last = r.entries.empty() ? 0 : r.entries.back().frame;
    if (frame - last > InputRecording::kMaxFramesBetweenEvents) {
        Fail(line, "frame " + std::to_string(frame) + " lies more than " +
                       std::to_string(InputRecording::kMaxFramesBetweenEvents) +
                       " frames (a day of play) after " +
                       (r.entries.empty() ? std::string("the start")
                                          : "the event before it, at frame " + std::to_string(last)));
    }
}

// Fills the recording in place and throws at the first bad value. The format and version are
// checked before the rest, so a foreign file is reported as such and not by some missing field.
// The member names must be in place before a day's end is read, since they set the length of its
// digest.
void ReadHeader(const Json& j, InputRecording& r) {
    if (!j.is_object() || !j.contains("format") || j["format"] != InputRecording::kFormat) {
        Fail(1, std::string("not a recording of this game (the first line names the format \"") +
                    InputRecording::kFormat + "\")");
    }
    if (!j.contains("version") || j["version"] != InputRecording::kVersion) {
        Fail(1, "a recording of another version (this game reads version " +
                    std::to_string(InputRecording::kVersion) + ")");
    }
    if (!j.contains("seed") || !j["seed"].is_number_unsigned()) {
        Fail(1, "the seed must be a whole number of 0 or more");
    }
    r.seed = j["seed"].get<std::uint64_t>();
    if (!j.contains("screen") || !j["screen"].is_array() || j["screen"].size() != 2) {
        Fail(1, "the screen must be [width, height]");
    }
    r.screenWidth = ScreenSide(j["screen"][0], 1);
    r.screenHeight = ScreenSide(j["screen"][1], 1);
    // A missing start and a null one both mean no record. An object is turned back into text, with
    // its keys in the order they were read.
    if (const auto it = j.find("start"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) {
            Fail(1, "the start record must be an object or null");
        }
        r.startRecord = Dump(*it);
    }
    if (const auto it = j.find("startFile"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) {
            Fail(1, "the start file must be a text or null");
        }
        r.startFile = it->get<std::string>();
    }
    // Names, shown as they are in the replay's messages: printable characters only, so a
    // file cannot send the terminal its escape sequences.
    for (const auto& [key, field, longest] : {std::tuple{"language", &r.language, std::size_t{16}},
                                              std::tuple{"build", &r.build, std::size_t{64}},
                                              std::tuple{"content", &r.content, std::size_t{64}}}) {
        // A missing key leaves the field empty. The value is read as text only when it is a
        // string, because the JSON library throws its own error for another type, without a line
        // number.
        if (const auto it = j.find(key); it != j.end()) {
            const std::string text = it->is_string() ? it->get<std::string>() : std::string();
            if (!it->is_string() || text.size() > longest ||
                !std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
                Fail(1, std::string("the ") + key + " must be a short text of printable characters");
            }
            *field = text;
        }
    }
    if (r.startRecord && r.startFile) {
        Fail(1, "a recording starts from a record or from a file, not both");
    }
    // Without this key the list stays empty.
    if (const auto it = j.find("members"); it != j.end()) {
        constexpr std::size_t kMostMembers = 1000;
        if (!it->is_array() || it->size() > kMostMembers) {
            Fail(1, "the members must be a list of at most " + std::to_string(kMostMembers) + " names");
        }
        for (const auto& name : *it) {
            if (!name.is_string() || !IsName(name.get<std::string>())) {
                Fail(1, "a member's name must be letters and digits");
            }
            r.members.push_back(name.get<std::string>());
        }
    }
}

// {"dayEnd":frames,"date":yyyymmdd,"digest":"..."}: a day's end after the events before it.
InputRecording::DayEnd ReadDayEnd(const Json& j, const InputRecording& r, std::size_t line) {
    // Parse has already found the dayEnd key, so a size of 3 with the other two present leaves no
    // room for an unknown key.
    if (j.size() != 3 || !j.contains("date") || !j.contains("digest")) {
        Fail(line, "a day's end is {\"dayEnd\": frames, \"date\": date, \"digest\": digits}");
    }
    InputRecording::DayEnd day;
    day.frame = Frame(j["dayEnd"], line);
    // The frame here is a count of frames played, while events are numbered from 0. A day's end at
    // 100 covers frames 0 to 99, so an event at 99 may stand before it and one at 100 must follow
    // it.
    if (!r.entries.empty() && r.entries.back().frame >= day.frame) {
        Fail(line, "a day's end must follow the events of the frames before it");
    }
    if (!r.dayEnds.empty() && r.dayEnds.back().frame > day.frame) {
        Fail(line, "the days' ends must come in frame order");
    }
    // 1 January of year 1 and 31 December of year 9999 as yyyymmdd. Both fit 32 bits, so the cast
    // below loses nothing.
    constexpr std::int64_t kLeastDate = 10101;
    constexpr std::int64_t kMostDate = 99991231;
    if (!j["date"].is_number_integer() || j["date"].get<std::int64_t>() < kLeastDate ||
        j["date"].get<std::int64_t>() > kMostDate) {
        Fail(line, "a day's date must be a date as yyyymmdd");
    }
    day.date = static_cast<std::int32_t>(j["date"].get<std::int64_t>());
    const std::string digest = j["digest"].is_string() ? j["digest"].get<std::string>() : std::string();
    // Three members need 24 digits, and only lower case is accepted. A digest that is not a text
    // was replaced by an empty one above, which keeps the library from throwing on it.
    if (digest.size() != r.members.size() * DayDigest::kDigits ||
        digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
        Fail(line, "a day's digest must be " + std::to_string(DayDigest::kDigits) +
                       " hexadecimal digits for each member the header names");
    }
    day.digest = digest;
    return day;
}

// Reads one event by its own values only. Parse compares its frame with the earlier events, which
// are not known here.
InputRecording::Entry ReadEntry(const Json& j, std::size_t line) {
    if (!j.is_array() || j.size() < 2 || !j[1].is_string()) {
        Fail(line, "an event is [frame, kind, ...]");
    }
    InputRecording::Entry e;
    e.frame = Frame(j[0], line);
    const std::string kind = j[1].get<std::string>();
    // Takes the length of the whole array, while the message leaves out the frame and the kind:
    // need(4) reports 2 values.
    const auto need = [&](std::size_t n) {
        if (j.size() != n) {
            Fail(line, "a \"" + kind + "\" event has " + std::to_string(n - 2) + " values");
        }
    };
    if (kind == "down" || kind == "up" || kind == "move") {
        // A second finger's event carries a 1 after its point.
        if (j.size() == 5) {
            if (!j[4].is_number_integer() || j[4].get<std::int64_t>() != 1) {
                Fail(line, "a \"" + kind + "\" event's finger is 1 (a second finger) or left out");
            }
        } else {
            need(4);
        }
        const Vec2 p(Coordinate(j[2], line), Coordinate(j[3], line));
        e.event = kind == "down" ? InputEvent::PointerDown(p)
                  : kind == "up" ? InputEvent::PointerUp(p)
                                 : InputEvent::PointerMove(p);
        // The length decides the finger: four elements mean the first finger, and five were let
        // through only with a 1 at the end.
        e.event.finger = j.size() == 5 ? 1 : 0;
    } else if (kind == "wheel") {
        need(5);
        const Vec2 p(Coordinate(j[2], line), Coordinate(j[3], line));
        if (!j[4].is_number() || !std::isfinite(j[4].get<double>()) || std::fabs(j[4].get<double>()) > 1e4) {
            Fail(line, "a wheel's notches must be a number from -10000 to 10000");
        }
        e.event = InputEvent::Wheel(p, static_cast<float>(j[4].get<double>()));
    } else if (kind == "keydown" || kind == "keyup") {
        need(3);
        const auto key =
            j[2].is_string() ? InputRecording::KeyFromName(j[2].get<std::string>()) : std::nullopt;
        if (!key) {
            Fail(line, "unknown key " + Dump(j[2]));
        }
        e.event = kind == "keydown" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
    } else if (kind == "text" || kind == "editing") {
        need(3);
        if (!j[2].is_string()) {
            Fail(line, "typed text must be a text");
        }
        e.event = kind == "text" ? InputEvent::Text(j[2].get<std::string>())
                                 : InputEvent::Editing(j[2].get<std::string>());
    } else if (kind == "screen") {
        need(4);
        // ScreenSide gives at least 1, and a width above 0 is what marks an entry as a change of
        // size for EntryLine. The event in it keeps its default value.
        e.screenWidth = ScreenSide(j[2], line);
        e.screenHeight = ScreenSide(j[3], line);
    } else {
        Fail(line, "unknown event kind " + Dump(j[1]));
    }
    return e;
}

}  // namespace

// Without an end line the last event's frame is still played: frames start at 0, so an event at
// frame 41 gives 42 frames. A recording with neither gives 0.
std::uint64_t InputRecording::FrameCount() const {
    if (endFrame) {
        return *endFrame;
    }
    return entries.empty() ? 0 : entries.back().frame + 1;
}

// Every check looks back at what is already in the result, so an entry is added only after it has
// passed. The first wrong line throws, and no partly read recording is returned.
InputRecording InputRecording::Parse(std::string_view text) {
    InputRecording r;
    std::size_t line = 0;
    bool header = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack its line break, as after a run that ended abruptly. The position
        // then moves one past the end, which stops the loop.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank lines are counted before they are skipped, so the number in a message matches the
        // line in an editor.
        ++line;
        // Accepts files with Windows line ends.
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        if (raw.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        Json j;
        try {
            // The limits apply to each line separately, and the guard's error is caught here
            // because only this loop knows the line number.
            j = JsonGuard::Parse<Json>(raw, kLineLimits);
        } catch (const JsonGuardError& e) {
            Fail(line, e.what());
        }
        if (!header) {
            ReadHeader(j, r);
            header = true;
            continue;
        }
        // Applies to day ends and events alike, so this test stands before both.
        if (r.endFrame) {
            Fail(line, "nothing may follow the end line");
        }
        // Must come before the next test, which takes every other object for the end line and
        // would refuse a day's end.
        if (j.is_object() && j.contains("dayEnd")) {
            r.dayEnds.push_back(ReadDayEnd(j, r, line));
            continue;
        }
        if (j.is_object()) {
            if (j.size() != 1 || !j.contains("end")) {
                Fail(line, "the end line is {\"end\": frames}");
            }
            r.endFrame = Frame(j["end"], line);
            // The end is a count, so with an end of 100 the last event may lie at 99 at most. This
            // must precede the distance check, whose subtraction relies on the order.
            if (!r.entries.empty() && r.entries.back().frame >= *r.endFrame) {
                Fail(line, "an event lies after the end of the run");
            }
            WithinADayOfTheLast(r, *r.endFrame, line);
            // Both are counts of frames played, so a day may end exactly where the run does.
            if (!r.dayEnds.empty() && r.dayEnds.back().frame > *r.endFrame) {
                Fail(line, "a day's end lies after the end of the run");
            }
            continue;
        }
        Entry e = ReadEntry(j, line);
        // Several events may share a frame. An event may also have the same number as the day's
        // end before it: after a day's end at 100, the next frame to play is number 100.
        if ((!r.entries.empty() && e.frame < r.entries.back().frame) ||
            (!r.dayEnds.empty() && e.frame < r.dayEnds.back().frame)) {
            Fail(line, "events must come in frame order");
        }
        // Called before the event is added, so that the last entry is still the one before it.
        WithinADayOfTheLast(r, e.frame, line);
        r.entries.push_back(std::move(e));
    }
    if (!header) {
        throw std::runtime_error("the recording is empty");
    }
    return r;
}

InputRecording InputRecording::Read(const std::string& path) {
    std::string text;
    try {
        text = WholeFile::Read(path);
    } catch (const WholeFile::Error& e) {
        throw std::runtime_error(std::string("the recording: ") + e.what());
    }
    // Puts the path in front of the line message, and of errors from other checks such as those of
    // the JSON library.
    try {
        return Parse(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// Writes the line ReadHeader takes in. The start and the start file are always written, as null
// when there is none, while the names and the member list are left out when empty.
std::string InputRecording::HeaderLine() const {
    Json j = Json::object();
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["seed"] = seed;
    j["screen"] = Json::array({screenWidth, screenHeight});
    j["start"] = nullptr;
    if (startRecord) {
        // Parsed back into JSON so that the record is nested as an object; stored as a quoted
        // string, it would be refused by ReadHeader. The limits are those used for reading a line.
        j["start"] = JsonGuard::Parse<Json>(*startRecord, kLineLimits);
    }
    j["startFile"] = startFile ? Json(*startFile) : Json(nullptr);
    if (!language.empty()) {
        j["language"] = language;
    }
    if (!build.empty()) {
        j["build"] = build;
    }
    if (!content.empty()) {
        j["content"] = content;
    }
    if (!members.empty()) {
        j["members"] = members;
    }
    return Dump(j);
}

std::string InputRecording::EntryLine(const Entry& e) {
    Json j = Json::array({e.frame});
    // A change of size uses the same struct as an input event, so it is told apart first and the
    // event in it is ignored.
    if (e.screenWidth > 0) {
        j.push_back("screen");
        j.push_back(e.screenWidth);
        j.push_back(e.screenHeight);
        return Dump(j);
    }
    const InputEvent& ev = e.event;
    switch (ev.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerMove:
            j.push_back(ev.type == InputEvent::Type::PointerDown ? "down"
                        : ev.type == InputEvent::Type::PointerUp ? "up"
                                                                 : "move");
            // A float widened to double prints so that it reads back as the same float.
            j.push_back(static_cast<double>(ev.position.x));
            j.push_back(static_cast<double>(ev.position.y));
            if (ev.finger != 0) {
                // ReadEntry accepts only a 1 in this place, so every finger other than 0 is
                // written as 1.
                j.push_back(1);
            }
            break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            j.push_back(ev.type == InputEvent::Type::KeyDown ? "keydown" : "keyup");
            // Written by name, so a file does not depend on the numeric values of KeyCode.
            j.push_back(KeyName(ev.key));
            break;
        case InputEvent::Type::TextInput:
        case InputEvent::Type::TextEditing:
            j.push_back(ev.type == InputEvent::Type::TextInput ? "text" : "editing");
            j.push_back(ev.text);
            break;
        case InputEvent::Type::Wheel:
            j.push_back("wheel");
            j.push_back(static_cast<double>(ev.position.x));
            j.push_back(static_cast<double>(ev.position.y));
            j.push_back(static_cast<double>(ev.notches));
            break;
    }
    return Dump(j);
}

// ReadDayEnd demands exactly these three keys, so adding one here needs a change there.
std::string InputRecording::DayEndLine(const DayEnd& day) {
    Json j = Json::object();
    j["dayEnd"] = day.frame;
    j["date"] = day.date;
    j["digest"] = day.digest;
    return Dump(j);
}

std::string InputRecording::EndLine(std::uint64_t frames) {
    Json j = Json::object();
    j["end"] = frames;
    return Dump(j);
}

std::string InputRecording::ToText() const {
    std::string text = HeaderLine() + "\n";
    // A day's end stands after the events of the frames before it, as the run wrote it.
    std::size_t day = 0;
    for (const Entry& e : entries) {
        // Merges two lists that are each in frame order. With events at 99 and 100 and a day's end
        // at 100, the result is 99, the day's end, 100. Comparing with less than would put the
        // day's end after event 100, and ReadDayEnd would refuse the text.
        for (; day < dayEnds.size() && dayEnds[day].frame <= e.frame; ++day) {
            text += DayEndLine(dayEnds[day]) + "\n";
        }
        text += EntryLine(e) + "\n";
    }
    // Day ends later than the last event are still left, or all of them when there are no events.
    for (; day < dayEnds.size(); ++day) {
        text += DayEndLine(dayEnds[day]) + "\n";
    }
    // Comes last, since Parse refuses lines after it. Without it the reader falls back on the last
    // event for the length.
    if (endFrame) {
        text += EndLine(*endFrame) + "\n";
    }
    return text;
}

const char* InputRecording::KeyName(KeyCode key) {
    for (const auto& k : kKeys) {
        if (k.key == key) {
            return k.name;
        }
    }
    // A key missing from the table is written as None and so reads back as KeyCode::None.
    return "None";
}

// The match is exact, including upper and lower case. An unknown name gives no value, which
// ReadEntry turns into an error for the line.
std::optional<KeyCode> InputRecording::KeyFromName(std::string_view name) {
    for (const auto& k : kKeys) {
        if (name == k.name) {
            return k.key;
        }
    }
    return std::nullopt;
}

}  // namespace fry
