/*
 * Checks the small text language that drives the game by script: one command to a line, each with
 * the frame it happens in. Parse turns the text into commands sorted by frame, and Load does the
 * same for a file and puts the file's name into the errors. A bad line throws InputScript::Error
 * with the line's number, so a mistake stops the script before any of it is played. The names of
 * controls are checked at that point too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game-common/InputScript.h"
#include "engine/headless/TempDir.h"

namespace fry {
namespace {

using Kind = ScriptCommand::Kind;

TEST(InputScript, ReadsEveryCommandInFrameOrder) {
    const InputScript script = InputScript::Parse(
        "# the title, then the name\n"
        "at 30 click TouchButton\n"
        "\n"
        "at 90 down 120 640.5\r\n"
        "   at 200 up OilBasket\n"
        "at 300 text 치킨집 본점\n"
        "at 10 compose 치\n"
        "at 400 key escape\n"
        "at 500 screenshot out/shop.png\n"
        "at 90 move BuffButton2\n");
    const auto& c = script.commands();
    // Eight commands from ten lines, as the comment and the blank line give none. Fatal on
    // failure, because the checks below index into the list.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, Kind::Compose);
    EXPECT_EQ(c[0].argument, "치");
    // The line is the one in the text, with comments and blank lines counted, and sorting does not
    // change it.
    EXPECT_EQ(c[0].line, 7);
    EXPECT_EQ(c[1].kind, Kind::Click);
    EXPECT_EQ(c[1].frame, 30);
    EXPECT_EQ(c[1].argument, "TouchButton");
    // A target given by name has no point yet; only the name is kept.
    EXPECT_FALSE(c[1].point.has_value());
    // Commands of one frame keep the script's order.
    EXPECT_EQ(c[2].kind, Kind::Down);
    ASSERT_TRUE(c[2].point.has_value());
    EXPECT_FLOAT_EQ(c[2].point->x, 120.0f);
    // This line of the script ends in \r\n, so the carriage return has to be dropped before the
    // number is read.
    EXPECT_FLOAT_EQ(c[2].point->y, 640.5f);
    EXPECT_EQ(c[3].kind, Kind::Move);
    EXPECT_EQ(c[3].argument, "BuffButton2");
    EXPECT_EQ(c[4].kind, Kind::Up);
    EXPECT_EQ(c[4].argument, "OilBasket");
    EXPECT_EQ(c[5].argument, "치킨집 본점");
    EXPECT_EQ(c[6].key, KeyCode::Escape);
    EXPECT_EQ(c[7].argument, "out/shop.png");
    // The last click releases one frame after the last command that does anything.
    EXPECT_EQ(script.lastFrame(), 500);
    EXPECT_EQ(InputScript::Parse("at 7 click OkButton\n").lastFrame(), 8);
    // Frames in a script start at 1, so 0 can only mean that there are no commands.
    EXPECT_EQ(InputScript::Parse("").lastFrame(), 0);
    // A byte-order mark that an editor put first is no part of the first command.
    EXPECT_EQ(InputScript::Parse("\xEF\xBB\xBF"
                                 "at 7 click OkButton\r\n")
                  .lastFrame(),
              8);
}

TEST(InputScript, RejectsWhatItCannotReadNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // An argument starting with a number is taken for a point and must be exactly two finite
    // numbers, so "3 4 5", "5 nan" and "1e999 3" all fail as points. Anything else is a name,
    // spaces included, and its case matters: touchbutton is not TouchButton.
    const std::vector<Case> cases{
        {"click A", "line 1: a command starts with 'at FRAME'"},
        {"at\n", "line 1: the frame must be a whole number"},
        {"# ok\nat 0 click A", "line 2: the frame must be a whole number from 1"},
        {"at -5 click A", "the frame must be a whole number"},
        {"at 1.5 click A", "the frame must be a whole number"},
        {"at 99999999999999999999 click A", "the frame must be a whole number"},
        {"at 10", "line 1: the command is missing"},
        {"at 10 tap A", "unknown command 'tap'"},
        {"at 10 click", "the point (X Y) or the object's name is missing"},
        {"at 10 down 5", "a point is two numbers"},
        {"at 10 down 5 nan", "a point is two numbers"},
        {"at 10 up 1e999 3", "a point is two numbers"},
        {"at 10 click 3 4 5", "a point is two numbers"},
        {"at 10 text", "the text to type is missing"},
        {"at 10 text \xff\xfe", "the text to type is not valid UTF-8"},
        {"at 10 text a\x01b", "the text to type holds a control character"},
        {"at 10 compose   ", "the composition is missing"},
        {"at 10 key space", "unknown key 'space'"},
        {"at 10 key", "unknown key ''"},
        {"at 10 screenshot shot.jpg", "give a file ending in .png"},
        {"at 10 screenshot", "the picture's file is missing"},
        {"at 10 click " + std::string(5000, 'x'), "line 1: longer than 4096 bytes"},
        // Names the layouts do not declare, so that a renamed control stops a script at once.
        {"at 10 click TouchButton\nat 20 click ResearchKnob",
         "line 2: no element of the game is named 'ResearchKnob'"},
        {"at 10 down Research Button", "line 1: no element of the game is named 'Research Button'"},
        {"at 10 up touchbutton", "no element of the game is named 'touchbutton'"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScript::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST(InputScript, LoadNamesTheFileInItsErrors) {
    TempDir dir;
    EXPECT_THROW(InputScript::Load(dir.File("missing.txt")), InputScript::Error);
    {
        std::FILE* f = std::fopen(dir.File("bad.txt").c_str(), "w");
        std::fputs("at 5 click OkButton\nat 6 wiggle\n", f);
        // Closing flushes the buffered text, so Load finds both lines in the file.
        std::fclose(f);
    }
    try {
        InputScript::Load(dir.File("bad.txt"));
        ADD_FAILURE() << "accepted";
    } catch (const InputScript::Error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.txt, line 2: unknown command 'wiggle'"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace fry
