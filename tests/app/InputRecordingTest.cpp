/*
 * Checks that a recorded run of input survives the trip through its text form, and that text
 * breaking the form is refused. Recordings are built in memory or written through
 * InputRecordingWriter into a temporary folder, then read back and compared. The text holds one
 * JSON value to a line: a header, then events and days' ends in frame order, then an end line that
 * may be absent. Much of what is refused depends on that order, so a line valid by itself can fail
 * because of one before it. A refusal is a std::runtime_error, matched by a fragment of its
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/input-recording/DayDigest.h"
#include "app/input-recording/InputRecording.h"
#include "app/input-recording/InputRecordingWriter.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {

constexpr const char* kHeader =
    R"({"format":"fryshop-input-recording","version":1,"seed":7,"screen":[540,960],"start":null})";
// A header whose days' ends cover two members, and a digest of them.
constexpr const char* kTwoMembers =
    R"({"format":"fryshop-input-recording","version":1,"seed":7,"screen":[540,960],"members":["gold","crystal"]})";
// Sixteen digits, because a digest has eight for each member and kTwoMembers names two. A header
// naming three members would need 24.
constexpr const char* kDigest = "0123abcd4567ef89";

// The comparison runs field by field after one ToText and one Parse, so a value lost or altered on
// either side shows up here.
TEST(InputRecordingTest, EveryKindOfEventComesBackAsItWasWritten) {
    InputRecording r;
    // The largest 64-bit unsigned value, 2^64 - 1. A double cannot hold it exactly, so the seed
    // has to stay an integer all the way through the JSON.
    r.seed = 18446744073709551615ull;
    r.screenWidth = 540;
    r.screenHeight = 960;
    r.startRecord = R"({"gold":5.0,"shopName":"\ud55c \"x\""})";
    r.language = "ko";
    r.build = "0.1.0";
    r.content = "6611b53e57c31e89";
    // Positions are compared exactly, so the text needs enough digits to restore a float such as
    // 270.33333f. Some points lie outside the 540 by 960 screen on purpose: they must come back as
    // they are, not clamped to its edges.
    const std::vector<InputEvent> events = {
        InputEvent::PointerDown({0.1f, 959.9f}),
        InputEvent::PointerMove({-3.0f, 1e6f}),
        InputEvent::PointerUp({270.33333f, 480.5f}),
        InputEvent::KeyDown(KeyCode::Escape),
        InputEvent::KeyUp(KeyCode::Backspace),
        InputEvent::Text("치킨 \"1\"\n"),
        InputEvent::Editing("ㅊ"),
        InputEvent::Wheel({540.25f, 700.0f}, -0.35f),
        InputEvent::SecondFinger(InputEvent::Type::PointerDown, {9.5f, 8.0f}),
        InputEvent::SecondFinger(InputEvent::Type::PointerUp, {9.5f, 8.0f}),
        InputEvent::KeyDown(KeyCode::None)};
    // Eleven events three frames apart take frames 0, 3, ... 30, which leaves this at 33 for the
    // screen change after the loop.
    std::uint64_t frame = 0;
    for (const InputEvent& e : events) {
        r.entries.push_back({frame, e, 0, 0});
        frame += 3;
    }
    // An entry for a new screen size: its event stays at the default and the size is set, where
    // the event entries above have a size of 0 by 0.
    r.entries.push_back({frame, {}, 1080, 1920});
    // The end counts frames, so it is one past the last entry's frame: 33 + 1 = 34.
    r.endFrame = frame + 1;

    const InputRecording back = InputRecording::Parse(r.ToText());
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.screenWidth, 540);
    EXPECT_EQ(back.screenHeight, 960);
    // Fatal on failure, because the next check dereferences the optional.
    ASSERT_TRUE(back.startRecord.has_value());
    EXPECT_EQ(*back.startRecord, *r.startRecord);
    // A run starts from a record or from a file, and Parse refuses a header that gives both, so
    // setting one must leave the other empty.
    EXPECT_FALSE(back.startFile.has_value());
    EXPECT_EQ(back.language, "ko");
    EXPECT_EQ(back.build, "0.1.0");
    EXPECT_EQ(back.content, "6611b53e57c31e89");
    EXPECT_EQ(back.endFrame, r.endFrame);
    EXPECT_EQ(back.FrameCount(), frame + 1);
    ASSERT_EQ(back.entries.size(), r.entries.size());
    // Runs over events, which is one shorter than entries: the screen change at the back has no
    // counterpart there and is checked by its size after the loop.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& a = back.entries[i].event;
        EXPECT_EQ(back.entries[i].frame, r.entries[i].frame);
        EXPECT_EQ(a.type, events[i].type) << i;
        EXPECT_EQ(a.position.x, events[i].position.x) << i;
        EXPECT_EQ(a.position.y, events[i].position.y) << i;
        EXPECT_EQ(a.key, events[i].key) << i;
        EXPECT_EQ(a.text, events[i].text) << i;
        EXPECT_EQ(a.notches, events[i].notches) << i;
        EXPECT_EQ(a.finger, events[i].finger) << i;
    }
    EXPECT_EQ(back.entries.back().screenWidth, 1080);
    EXPECT_EQ(back.entries.back().screenHeight, 1920);
}

TEST(InputRecordingTest, ARunThatEndedAbruptlyPlaysUpToItsLastEvent) {
    TempDir dir;
    InputRecording header;
    header.seed = 3;
    header.startFile = "c2FsdA==";
    {
        // The inner scope destroys the writer before the file is read, without an end line having
        // been asked for.
        InputRecordingWriter w(dir.File("r.rec"), header);
        w.Add(10, InputEvent::PointerDown({5.0f, 6.0f}));
        w.Add(12, InputEvent::PointerUp({5.0f, 6.0f}));
        // No Finish: the game crashed here.
    }
    const InputRecording r = InputRecording::Read(dir.File("r.rec"));
    EXPECT_FALSE(r.endFrame.has_value());
    // With no end given, the count comes from the last event: frame 12 is played too, and frames
    // start at 0, so 12 + 1 = 13.
    EXPECT_EQ(r.FrameCount(), 13u);
    EXPECT_EQ(r.startFile, "c2FsdA==");
    EXPECT_FALSE(r.startRecord.has_value());
    // A recording that does not say which build made it, nor with which tables.
    EXPECT_EQ(r.build, "");
    EXPECT_EQ(r.content, "");

    // This writer is still alive when its file is read below, so Finish itself must have brought
    // the whole recording to the file.
    InputRecordingWriter finished(dir.File("f.rec"), header);
    finished.Add(1, InputEvent::Text("a"));
    finished.Finish(400);
    // An event after Finish is dropped without marking the writer as failed. Were it written, Read
    // would throw, since nothing may follow the end line.
    finished.Add(500, InputEvent::Text("ignored"));
    EXPECT_TRUE(finished.good());
    const InputRecording f = InputRecording::Read(dir.File("f.rec"));
    // A given end wins over the last event, which alone would make it 1 + 1 = 2 frames.
    EXPECT_EQ(f.FrameCount(), 400u);
    EXPECT_EQ(f.entries.size(), 1u);
    EXPECT_EQ(InputRecording::Parse(kHeader).FrameCount(), 0u);
}

// A writer keeps each day's end as the frame it ended in closes, among the events in the
// order they came, and the text form gives them back.
TEST(InputRecordingTest, TheDaysEndsComeBackAmongTheEvents) {
    TempDir dir;
    InputRecording header;
    header.seed = 5;
    InputRecording back;
    {
        InputRecordingWriter w(dir.File("days.rec"), header);
        w.Add(3, InputEvent::PointerDown({1.0f, 2.0f}));
        w.Finish(9);
        back = InputRecording::Read(dir.File("days.rec"));
    }
    // The test sets only the seed in the header, yet the names of the digest's members come back
    // from the file.
    EXPECT_EQ(back.members, DayDigest::MemberNames());
    // The letters a, b and c are hexadecimal digits, so these made-up digests pass the check on
    // their form. Two days may end in the same frame, as at 4, and a day may end in the frame
    // count that ends the run, here 9.
    back.dayEnds = {{4, 20200101, std::string(back.members.size() * DayDigest::kDigits, 'a')},
                    {4, 20200102, std::string(back.members.size() * DayDigest::kDigits, 'b')},
                    {9, 20200103, std::string(back.members.size() * DayDigest::kDigits, 'c')}};
    // The copy of the event at frame 3 moves to frame 6, which puts the days' ends at 4 between
    // two events: the text must run 3, 4, 4, 6, 9 to be accepted.
    back.entries.push_back(back.entries.front());
    back.entries.back().frame = 6;
    const InputRecording again = InputRecording::Parse(back.ToText());
    ASSERT_EQ(again.dayEnds.size(), 3u);
    for (std::size_t i = 0; i < again.dayEnds.size(); ++i) {
        EXPECT_EQ(again.dayEnds[i].frame, back.dayEnds[i].frame) << i;
        EXPECT_EQ(again.dayEnds[i].date, back.dayEnds[i].date) << i;
        EXPECT_EQ(again.dayEnds[i].digest, back.dayEnds[i].digest) << i;
    }
    EXPECT_EQ(again.entries.size(), 2u);
    // Writing what was parsed gives the same text again, which also covers the fields not compared
    // above.
    EXPECT_EQ(again.ToText(), back.ToText());
}

// Each row pairs a text with a fragment its error must contain. The limit on gaps is tested just
// past its edge: after an event at frame 5 the last frame allowed is 5 + 5184000 = 5184005, so
// 5184006 is refused. The digest with a G keeps its 16 characters, so only the check of the digits
// can catch it.
TEST(InputRecordingTest, RejectsWhatItCannotReadSayingWhere) {
    const std::string h = std::string(kHeader) + "\n";
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "empty"},
        {"\n  \n", "empty"},
        {"{\"format\":\"other\"}", "line 1: not a recording of this game"},
        {"[1,2]", "line 1: not a recording"},
        {R"({"format":"fryshop-input-recording","version":2,"seed":1,"screen":[1,1]})", "another version"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":-1,"screen":[1,1]})", "seed"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[0,1]})", "screen size"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1]})", "[width, height]"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"start":5})",
         "start record"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"start":{},"startFile":"x"})",
         "not both"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"language":7})",
         "language"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"build":1})", "build"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"content":null})",
         "content"},
        // Texts a replay shows carry no escape sequences for the terminal.
        {"{\"format\":\"fryshop-input-recording\",\"version\":1,\"seed\":1,\"screen\":[1,1],\"build\":"
         "\"\\u001b[2J\"}",
         "the build must be a short text of printable characters"},
        {"{\"format\":\"fryshop-input-recording\",\"version\":1,\"seed\":1,\"screen\":[1,1],\"language\":"
         "\"ko\\n\"}",
         "the language must be"},
        {h + "[1,\"\\u001b]0;x\\u0007\",1,2]", "line 2: unknown event kind \"\\u001b]0;x\\u0007\""},
        {h + "[1,\"down\",1,2", "line 2: not valid JSON"},
        {h + "[1,\"jump\",1,2]", "line 2: unknown event kind \"jump\""},
        {h + "[-1,\"down\",1,2]", "line 2: a frame"},
        {h + "[1.5,\"down\",1,2]", "line 2: a frame"},
        {h + "[1,\"down\",1]", "line 2: a \"down\" event has 2 values"},
        {h + "[1,\"up\",1,2,2]", "line 2: a \"up\" event's finger is 1 (a second finger) or left out"},
        {h + "[1,\"down\",1,2,\"1\"]", "finger is 1"},
        {h + "[1,\"down\",\"a\",2]", "must be a number"},
        {h + "[1,\"down\",1e300,2]", "out of range"},
        {h + "[1,\"keydown\",\"CapsLock\"]", "unknown key \"CapsLock\""},
        {h + "[1,\"text\",5]", "typed text"},
        {h + "[1,\"wheel\",1,2]", "line 2: a \"wheel\" event has 3 values"},
        {h + "[1,\"wheel\",1,2,\"up\"]", "notches must be a number"},
        {h + "[1,\"wheel\",1,2,1e9]", "notches must be a number"},
        {h + "[1,\"screen\",100000,5]", "screen size"},
        {h + "[5,\"up\",1,2]\n[4,\"up\",1,2]", "line 3: events must come in frame order"},
        {h + "[5,\"up\",1,2]\n{\"end\":5}", "line 3: an event lies after the end"},
        {h + "{\"end\":9}\n[10,\"up\",1,2]", "line 3: nothing may follow the end line"},
        {h + "{\"stop\":9}", "the end line"},
        // A run is bounded by its events: at most a day of frames after the one before.
        {h + "{\"end\":9223372036854775807}",
         "line 2: frame 9223372036854775807 lies more than 5184000 frames (a day "
         "of play) after the start"},
        {h + "[5,\"up\",1,2]\n[5184006,\"up\",1,2]",
         "line 3: frame 5184006 lies more than 5184000 frames (a day "
         "of play) after the event before it, at frame 5"},
        {h + "[5,\"up\",1,2]\n{\"end\":5184006}", "line 3: frame 5184006 lies more than"},
        {h + "\"text\"", "an event is [frame, kind, ...]"},
        // The days' ends: after the events of the frames before them, a date, and a digest of
        // each member the header names.
        {kTwoMembers + std::string("\n{\"dayEnd\":5,\"date\":20200101}"), "line 2: a day's end is"},
        {kTwoMembers + std::string("\n[5,\"up\",1,2]\n{\"dayEnd\":5,\"date\":20200101,\"digest\":\"") +
             kDigest + "\"}",
         "line 3: a day's end must follow the events of the frames before it"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":20200101,\"digest\":\"") + kDigest +
             "\"}\n[8,\"up\",1,2]",
         "line 3: events must come in frame order"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":20200101,\"digest\":\"") + kDigest +
             "\"}\n{\"dayEnd\":8,\"date\":20200102,\"digest\":\"" + kDigest + "\"}",
         "line 3: the days' ends must come in frame order"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":2020,\"digest\":\"") + kDigest + "\"}",
         "a day's date must be a date as yyyymmdd"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":20200101,\"digest\":\"0123abcd\"}"),
         "8 hexadecimal digits for each member the header names"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":20200101,\"digest\":\"") +
             std::string(kDigest).replace(3, 1, "G") + "\"}",
         "8 hexadecimal digits for each member"},
        {kTwoMembers + std::string("\n{\"dayEnd\":9,\"date\":20200101,\"digest\":\"") + kDigest +
             "\"}\n{\"end\":8}",
         "line 3: a day's end lies after the end of the run"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"members":["gold",7]})",
         "a member's name must be letters and digits"},
        {R"({"format":"fryshop-input-recording","version":1,"seed":1,"screen":[1,1],"members":["\u001b[2J"]})",
         "a member's name must be letters and digits"},
    };
    for (const auto& c : cases) {
        try {
            InputRecording::Parse(c.text);
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << "\n" << e.what();
        }
    }
    // A file that cannot be opened gives the same exception type as a bad text, so a caller needs
    // one handler for both.
    EXPECT_THROW(InputRecording::Read("/no/such/recording"), std::runtime_error);
}

}  // namespace
}  // namespace fry
