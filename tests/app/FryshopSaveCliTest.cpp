/*
 * Drives the built save tool through a shell, with every file in a temporary folder. A small JSON
 * record is sealed with encode, and the sealed file is then given to the reading commands, by name
 * in one test and through standard input in the other. Each test needs its encode step first, as
 * the later commands read what it wrote.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/headless/TempDir.h"
#include "support/BuiltProgram.h"

namespace {

using Result = fry::testing::BuiltProgram::Result;

Result RunTool(const std::string& arguments) {
    return fry::testing::BuiltProgram("fryshop-save").Run(arguments);
}

TEST(FryshopSaveCli, SealsChecksAndDecodes) {
    fry::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(dir.File("in.json")) << R"({"shopName":"a/b","gold":7})";
    EXPECT_EQ(RunTool("encode '" + dir.File("in.json") + "' -o '" + dir.File("save") +
                      "' --password Another-Pass14")
                  .code,
              0);
    const Result decoded = RunTool("decode '" + dir.File("save") + "' --password Another-Pass14");
    EXPECT_EQ(decoded.code, 0);
    EXPECT_EQ(decoded.output, R"({"shopName":"a/b","gold":7})");
    // No password is given here, so the save sealed with another one must be refused with status
    // 1.
    const Result wrong = RunTool("check '" + dir.File("save") + "'");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.output.find("does not load"), std::string::npos);
    EXPECT_NE(RunTool("").code, 0);
    EXPECT_NE(RunTool("decode").code, 0);
    EXPECT_NE(RunTool("frobnicate x").code, 0);
}

// Only regular files are opened by name (a named pipe would hold the tool), so a pipe is read
// through "-": the tool's standard input, for every command that reads a file.
TEST(FryshopSaveCli, StandardInputIsReadThroughADash) {
    fry::TempDir dir;
    std::ofstream(dir.File("in.json")) << R"({"shopName":"Piped","gold":7})";
    // Asserted, since each case below reads this save.
    ASSERT_EQ(RunTool("encode - -o '" + dir.File("save") + "' < '" + dir.File("in.json") + "'").code, 0);
    const std::string tool = fry::testing::BuiltProgram("fryshop-save").path();
    const struct {
        std::string command;
        std::string says;
    } cases[] = {
        {"decode -", R"({"shopName":"Piped","gold":7})"},
        {"check -", "-: loads as a record (shop \"Piped\", gold 7"},
        {"pack -", "\"shopName\":\"c3RyaW5nL1BpcGVk\""},  // string/Piped
    };
    for (const auto& c : cases) {
        // popen passes on standard output only; 2>&1 adds the error text, so a failure shows its
        // reason.
        const std::string line = "cat '" + dir.File("save") + "' | '" + tool + "' " + c.command + " 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, n);
        }
        // A pipeline's status is that of its last command, so this is the tool's exit, not cat's.
        EXPECT_EQ(pclose(pipe), 0) << c.command << ": " << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.command << ": " << output;
    }
    // A pipe by its name is refused at once, with the way to give it.
    const Result named = RunTool("check /dev/stdin < /dev/null");
    EXPECT_EQ(named.code, 1);
    EXPECT_NE(named.output.find("not a regular file"), std::string::npos) << named.output;
}

}  // namespace
