/*
 * Starts four built programs with --version and --help and checks the exit code and the text each
 * gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "engine/ContentFolder.h"
#include "support/BuiltProgram.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {

// --version answers before anything else is looked at, even without the content.
TEST(Version, EveryProgramSaysItsNameAndVersion) {
    testing::ScopedEnv content(ContentFolder::kEnvironment, "/nonexistent");
    for (const std::string program : {"fryshop", "fryshop-sim", "fryshop-save", "fryshop-services"}) {
        const auto run = testing::BuiltProgram(program).Run("--version");
        EXPECT_EQ(run.code, 0) << program;
        // The whole output is compared, so one extra line before or after the version fails the
        // test.
        EXPECT_EQ(run.output, program + " " + build::kVersion + "\n");
        const auto help = testing::BuiltProgram(program).Run("--help");
        EXPECT_EQ(help.code, 0) << program;
        // The space after the name keeps "fryshop" from matching "Usage: fryshop-sim".
        EXPECT_NE(help.output.find("Usage: " + program + " "), std::string::npos) << help.output;
        EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;
    }
}

}  // namespace
}  // namespace fry
