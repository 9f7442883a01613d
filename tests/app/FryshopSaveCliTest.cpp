#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

// The tool's path: beside the tests in the build's bin folder.
std::string Tool() {
    if (const char* build = std::getenv("FRYSHOP_BUILD_DIR"); build != nullptr && *build != '\0') {
        return std::string(build) + "/bin/fryshop-save";
    }
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fryshop-save").string();
}

struct Result {
    int code;
    std::string output;
};

Result RunTool(const std::string& arguments) {
    const std::string command = "'" + Tool() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(FryshopSaveCli, SealsChecksAndDecodes) {
    fry::testing::TempDir dir;
    std::ofstream(dir.File("in.json")) << R"({"shopName":"a/b","gold":7})";
    EXPECT_EQ(RunTool("encode '" + dir.File("in.json") + "' -o '" + dir.File("save") +
                      "' --password Another-Pass14")
                  .code,
              0);
    const Result decoded = RunTool("decode '" + dir.File("save") + "' --password Another-Pass14");
    EXPECT_EQ(decoded.code, 0);
    EXPECT_EQ(decoded.output, R"({"shopName":"a/b","gold":7})");
    const Result wrong = RunTool("check '" + dir.File("save") + "'");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.output.find("does not load"), std::string::npos);
    EXPECT_NE(RunTool("").code, 0);
    EXPECT_NE(RunTool("decode").code, 0);
    EXPECT_NE(RunTool("frobnicate x").code, 0);
}

}  // namespace
