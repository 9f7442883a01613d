/*
 * Runs SaveTool's commands on files in a temporary folder and checks the exit status, the two text
 * streams and the files written. A test writes its input with WriteAll, often sealed through
 * SaveFileCodec so that it can hold a text Encode would refuse, and then calls the fixture's Run.
 * Run empties both streams first, so what a command wrote must be checked before the next Run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildSettings.h"
#include "StateTestData.h"
#include "engine/headless/TempDir.h"
#include "state/ClassPackager.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveTool.h"

namespace fry {
namespace {

// A missing file gives an empty string just as an empty one does, so a command that wrote nothing
// shows up as a failed comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held. The stream closes when the function returns, so the command run
// next finds the whole content on disk.
void WriteAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

class SaveToolTest : public ::testing::Test {
  protected:
    // Takes the command as a member pointer: this overload serves those with two paths, the other
    // those with one. A new tool is made for each call because the password goes in through its
    // constructor.
    int Run(int (SaveTool::*command)(const std::string&, const std::string&), const std::string& a,
            const std::string& b, const std::string& password = build::kSavePassword) {
        out.str("");
        err.str("");
        SaveTool tool(password, out, err);
        return (tool.*command)(a, b);
    }
    int Run(int (SaveTool::*command)(const std::string&), const std::string& a,
            const std::string& password = build::kSavePassword) {
        out.str("");
        err.str("");
        SaveTool tool(password, out, err);
        return (tool.*command)(a);
    }

    TempDir dir;
    // These outlive the tool, which is gone when Run returns, so a test can still read what it
    // wrote.
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolTest, EncodeThenDecodeGivesThePureAsciiText) {
    WriteAll(dir.File("in.json"), "{ \"shopName\": \"치킨\", \"gold\": 5, \"extra\": [1] }\n");
    ASSERT_EQ(Run(&SaveTool::Encode, dir.File("in.json"), dir.File("save")), 0) << err.str();
    ASSERT_EQ(Run(&SaveTool::Decode, dir.File("save")), 0) << err.str();
    EXPECT_EQ(out.str(), R"({"shopName":"\uce58\ud0a8","gold":5,"extra":[1]})");
    // Decode prints exactly what a file holds, also a text the game did not write.
    WriteAll(dir.File("odd"), SaveFileCodec::Seal("{ \"a\" : 1 }", build::kSavePassword));
    ASSERT_EQ(Run(&SaveTool::Decode, dir.File("odd")), 0);
    EXPECT_EQ(out.str(), "{ \"a\" : 1 }");
}

TEST_F(SaveToolTest, EncodeRefusesWhatIsNotAJsonObject) {
    WriteAll(dir.File("array.json"), "[1, 2]");
    WriteAll(dir.File("bad.json"), "{\"a\":");
    // The three inputs fail at different stages: an array parses but is no object, a text cut off
    // after the colon does not parse, and missing.json was never written.
    EXPECT_EQ(Run(&SaveTool::Encode, dir.File("array.json"), dir.File("save")), 1);
    EXPECT_NE(err.str().find("not an object"), std::string::npos);
    EXPECT_EQ(Run(&SaveTool::Encode, dir.File("bad.json"), dir.File("save")), 1);
    EXPECT_NE(err.str().find("not valid JSON"), std::string::npos);
    EXPECT_EQ(Run(&SaveTool::Encode, dir.File("missing.json"), dir.File("save")), 1);
    EXPECT_NE(err.str().find("cannot open"), std::string::npos);
}

// Writing a value nested a hundred thousand deep would overflow the stack: refused first.
TEST_F(SaveToolTest, DeeplyNestedTextsAreRefusedWithTheReason) {
    // The outer object and 100000 arrays make 100001 levels, against a limit of 64.
    const std::string deep = "{\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    WriteAll(dir.File("deep.json"), deep);
    EXPECT_EQ(Run(&SaveTool::Encode, dir.File("deep.json"), dir.File("save")), 1);
    EXPECT_NE(err.str().find("nests deeper than 64 levels"), std::string::npos) << err.str();
    // The refusal must come before the output file is created.
    EXPECT_FALSE(std::filesystem::exists(dir.File("save")));
    // Seal takes the text as it is, which gives Check and Decode the deep save that Encode will
    // not make.
    WriteAll(dir.File("deep.save"), SaveFileCodec::Seal(deep, build::kSavePassword));
    EXPECT_NE(Run(&SaveTool::Check, dir.File("deep.save")), 0);
    EXPECT_NE(out.str().find("does not load: the stored text is not a record: the JSON nests deeper than 64"),
              std::string::npos)
        << out.str();
    EXPECT_NE(Run(&SaveTool::Decode, dir.File("deep.save")), 0);
}

TEST_F(SaveToolTest, CheckSaysWhyAFileDoesNotLoad) {
    WriteAll(dir.File("good"), SaveFileCodec::Seal(R"({"gold":5,"shopName":"a"})", build::kSavePassword));
    EXPECT_EQ(Run(&SaveTool::Check, dir.File("good")), 0);
    // Check gives its verdict on out, also when the file does not load, so these tests read out
    // rather than err.
    EXPECT_NE(out.str().find("loads as a record (shop \"a\", gold 5"), std::string::npos) << out.str();
    // A member that does not fit, or one of a newer game, is why a save does not load.
    WriteAll(dir.File("typed"), SaveFileCodec::Seal(R"({"gold":"x","shopName":"a"})", build::kSavePassword));
    EXPECT_EQ(Run(&SaveTool::Check, dir.File("typed")), 1);
    EXPECT_NE(out.str().find("does not load: the member \"gold\" holds \"x\", not a number"),
              std::string::npos)
        << out.str();
    // The type of "gold" is right here; the unknown member "vault" alone makes Check blame a newer
    // game.
    WriteAll(dir.File("newer"), SaveFileCodec::Seal(R"({"gold":5,"vault":[1]})", build::kSavePassword));
    EXPECT_EQ(Run(&SaveTool::Check, dir.File("newer")), 1);
    EXPECT_NE(out.str().find("does not load: it comes from a newer version of the game"), std::string::npos)
        << out.str();

    // This is the file that loaded above, so only the password can be the cause.
    EXPECT_EQ(Run(&SaveTool::Check, dir.File("good"), "Other-Password"), 1);
    EXPECT_NE(out.str().find("does not load"), std::string::npos);
    WriteAll(dir.File("short"), "AAAA");
    EXPECT_EQ(Run(&SaveTool::Check, dir.File("short")), 1);
    EXPECT_NE(out.str().find("too short"), std::string::npos);
}

TEST_F(SaveToolTest, PackAndUnpackTheCloudText) {
    const MainSave full = testing::FullRecord();
    WriteAll(dir.File("save"), SaveFileCodec::Seal(RecordJson<MainSave>::ToText(full), build::kSavePassword));
    ASSERT_EQ(Run(&SaveTool::Pack, dir.File("save"), dir.File("cloud.txt")), 0) << err.str();
    // The packed file must match the packager's text byte for byte, with no newline added.
    EXPECT_EQ(ReadAll(dir.File("cloud.txt")), ClassPackager::ClassToStringOrNull(full));
    ASSERT_EQ(Run(&SaveTool::Unpack, dir.File("cloud.txt"), dir.File("back")), 0) << err.str();
    const auto back =
        RecordJson<MainSave>::FromJson(SaveFileCodec::Open(ReadAll(dir.File("back")), build::kSavePassword));
    // Compares the opened records, so the test does not depend on both sealed files having the
    // same bytes.
    EXPECT_TRUE(back == full);

    ASSERT_EQ(Run(&SaveTool::Unpack, dir.File("cloud.txt"), ""), 0);
    // Here the record's JSON goes to out and ends with a newline, which Decode does not add.
    EXPECT_EQ(out.str(), RecordJson<MainSave>::ToText(full) + "\n");
    // The outer JSON is well formed; it is the value "@@" that Unpack must reject.
    WriteAll(dir.File("broken.txt"), "{\"gold\":\"@@\"}");
    EXPECT_EQ(Run(&SaveTool::Unpack, dir.File("broken.txt"), ""), 1);
    EXPECT_NE(err.str().find("malformed"), std::string::npos);
}

}  // namespace
}  // namespace fry
