/*
 * Feeds parsed scripts to a schedule frame by frame and compares what it asks of its platform, and
 * when, with an expected list. The recorder stands in for the platform: an override adds a line
 * stamped with the current frame or reports through Fail, which failed() and error() then show.
 * Both tests play more frames than their scripts use, so a late action would show up too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game-common/ScriptSchedule.h"

namespace fry {
namespace {

// Writes down what the schedule asks of its platform, frame by frame; an object named
// "NoButton" cannot be pointed at, a picture named "bad.png" cannot be taken.
class Recorder : public ScriptSchedule {
  public:
    using ScriptSchedule::ScriptSchedule;

    // The number is stored before the two calls because Say stamps it on whatever they trigger.
    void Frame(long frame) {
        frame_ = frame;
        BeforeFrame(frame);
        AfterFrame(frame);
    }
    std::vector<std::string> said;

  private:
    void Say(const std::string& what) { said.push_back(std::to_string(frame_) + " " + what); }
    // A command without coordinates lands on 1,2, which is where the click on TouchButton shows up
    // in the expected lists.
    bool Point(const ScriptCommand& c, Vec2& out) override {
        if (c.argument == "NoButton") {
            Fail(c, "no NoButton");
            return false;
        }
        out = c.point ? *c.point : Vec2{1, 2};
        return true;
    }
    void Pointer(InputEvent::Type type, Vec2 p) override {
        // Indexed by the enumerator's value, so the order has to match InputEvent::Type.
        const char* names[] = {"down", "up", "move"};
        Say(std::string(names[static_cast<int>(type)]) + " " + std::to_string(static_cast<int>(p.x)) + "," +
            std::to_string(static_cast<int>(p.y)));
    }
    void Type(const ScriptCommand& c) override {
        Say((c.kind == ScriptCommand::Kind::Text ? "text " : "compose ") + c.argument);
    }
    void Key(KeyCode key, bool down) override {
        Say(std::string(down ? "key down " : "key up ") + std::to_string(static_cast<int>(key)));
    }
    void Picture(const ScriptCommand& c) override {
        if (c.argument == "bad.png") {
            Fail(c, "no picture");
            return;
        }
        Say("picture " + c.argument);
    }
    long frame_ = 0;
};

TEST(ScriptSchedule, GivesEachFramesCommandsInOrderAndReleasesAClickInTheNext) {
    Recorder r(
        InputScript::Parse("at 2 click TouchButton\n"
                           "at 2 screenshot a.png\n"
                           "at 2 text 가\n"
                           "at 3 down 10 20\n"
                           "at 5 move 30 40\n"
                           "at 5 up 30 40\n"
                           "at 5 compose 나\n"
                           "at 6 key escape\n"));
    for (long frame = 1; frame <= 8; ++frame) {
        r.Frame(frame);
    }
    const int escape = static_cast<int>(KeyCode::Escape);
    // Pictures come after the frame's other commands, so a.png follows the text written below it
    // in the script. The click's release opens frame 3, ahead of that frame's own commands. A down
    // or up command first moves to its point, hence two moves in frame 5.
    const std::vector<std::string> expected = {
        "2 move 1,2",
        "2 down 1,2",
        "2 text 가",
        "2 picture a.png",
        "3 up 1,2",
        "3 move 10,20",
        "3 down 10,20",
        "5 move 30,40",
        "5 move 30,40",
        "5 up 30,40",
        "5 compose 나",
        "6 key down " + std::to_string(escape),
        "6 key up " + std::to_string(escape),
    };
    EXPECT_EQ(r.said, expected);
    EXPECT_FALSE(r.failed());
}

TEST(ScriptSchedule, TheFirstCommandThatCannotBeCarriedOutStopsTheScript) {
    struct Case {
        const char* script;
        std::vector<std::string> said;
        const char* error;
    };
    // The release of frame 1's click still arrives in frame 2, ahead of the failing click; the
    // text after it and the click of frame 3 leave no trace.
    const Case cases[] = {
        {"at 1 click OkButton\nat 2 click NoButton\nat 2 text late\nat 3 click OkButton\n",
         {"1 move 1,2", "1 down 1,2", "2 up 1,2"},
         "script line 2: no NoButton"},
        // A picture that cannot be taken stops the ones after it in the same frame.
        {"at 1 screenshot bad.png\nat 1 screenshot good.png\nat 2 text late\n",
         {},
         "script line 1: no picture"},
    };
    for (const Case& c : cases) {
        Recorder r(InputScript::Parse(c.script));
        for (long frame = 1; frame <= 4; ++frame) {
            r.Frame(frame);
        }
        EXPECT_EQ(r.said, c.said) << c.script;
        EXPECT_EQ(r.error(), c.error) << c.script;
    }
}

}  // namespace
}  // namespace fry
