/*
 * Runs the built fryshop-save program as a user would and judges it by exit code and output. One
 * record is encoded under a password, decoded with the same one and compared byte for byte, then
 * checked without it; command lines that make no sense come last.
 */
#include <gtest/gtest.h>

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
    std::ofstream(dir.File("in.json")) << R"({"shopName":"a/b","gold":7})";
    EXPECT_EQ(RunTool("encode '" + dir.File("in.json") + "' -o '" + dir.File("save") +
                      "' --password Another-Pass14")
                  .code,
              0);
    const Result decoded = RunTool("decode '" + dir.File("save") + "' --password Another-Pass14");
    EXPECT_EQ(decoded.code, 0);
    EXPECT_EQ(decoded.output, R"({"shopName":"a/b","gold":7})");
    // Without --password the file sealed above must be refused, with code 1 and a reason in the
    // output.
    const Result wrong = RunTool("check '" + dir.File("save") + "'");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.output.find("does not load"), std::string::npos);
    EXPECT_NE(RunTool("").code, 0);
    EXPECT_NE(RunTool("decode").code, 0);
    EXPECT_NE(RunTool("frobnicate x").code, 0);
}

}  // namespace
