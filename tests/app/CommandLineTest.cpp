/*
 * Runs the built programs as a user would from a shell and judges them only by exit status and
 * printed text. One table of command lines asks for help and must succeed; the other holds
 * unusable ones and must fail in a uniform way. Each row is run on its own, and its label goes
 * into the failure messages, so one bad row does not hide the rest.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "support/BuiltProgram.h"

namespace fry {
namespace {

// Every program's help, and each subcommand's, fits a terminal of 80 columns and ends with
// the home page and where to report bugs.
TEST(CommandLine, EveryHelpFitsEightyColumnsAndSaysWhereToGo) {
    const std::vector<std::pair<std::string, std::string>> helps{
        {"fryshop", "--help"},
        {"fryshop-sim", "--help"},
        {"fryshop-sim", "sweep --help"},
        {"fryshop-save", "--help"},
        {"fryshop-save", "decode --help"},
        {"fryshop-save", "unpack --help"},
        {"fryshop-services", "--help"},
        {"fryshop-services", "logs --help"},
    };
    for (const auto& [program, arguments] : helps) {
        const auto run = testing::BuiltProgram(program).Run(arguments);
        const std::string label = program + " " + arguments;
        EXPECT_EQ(run.code, 0) << label;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            // getline drops the newline, so 80 characters pass and 81 fail. The size is in bytes:
            // a character outside ASCII counts more than once.
            EXPECT_LE(line.size(), 80U) << label << ": " << line;
        }
        EXPECT_NE(run.output.find(std::string("Home page: ") + build::kHomepage), std::string::npos) << label;
        EXPECT_NE(run.output.find(std::string("Report bugs: ") + build::kBugReports), std::string::npos)
            << label;
    }
}

// A command line a program cannot use is said after the program's name, exit status 2.
TEST(CommandLine, UsageErrorsNameTheProgramAndExitWithTwo) {
    struct Case {
        std::string program;
        std::string arguments;
        // A fragment looked for anywhere in the output, so the rest of the message can be reworded
        // freely.
        std::string says;
    };
    const std::vector<Case> cases{
        {"fryshop", "--bogus", "--bogus"},
        {"fryshop", "--frames x", "--frames"},
        // Decimal digits only, and a folder the save can be kept in.
        {"fryshop", "--offscreen --frames 0x10",
         "the frames are a whole number from 1 to 10000000, not '0x10'"},
        {"fryshop", "--offscreen --frames ' 5'", "not ' 5'"},
        {"fryshop", "--data-dir /proc", "the game cannot keep its save in '/proc'"},
        {"fryshop", "--scale 9", "--scale"},
        {"fryshop", "--screenshot a.png", "--offscreen"},
        {"fryshop-sim", "--days -1", "--days"},
        {"fryshop-sim", "--strategy lucky", "--strategy"},
        {"fryshop-save", "", "subcommand"},
        {"fryshop-save", "decode", "FILE"},
        {"fryshop-services", "--port 99999", "--port"},
    };
    for (const Case& c : cases) {
        const auto run = testing::BuiltProgram(c.program).Run(c.arguments);
        const std::string label = c.program + " " + c.arguments;
        EXPECT_EQ(run.code, 2) << label << "\n" << run.output;
        // rfind from position 0 can match only at the very start, so anything printed before the
        // name, even a log line, fails the row.
        EXPECT_EQ(run.output.rfind(c.program + ": ", 0), 0U) << label << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << label << "\n" << run.output;
        // The hint names the program alone, also when a subcommand was given: "decode" without its
        // file still leads to 'fryshop-save --help'.
        EXPECT_NE(run.output.find("Try '" + c.program + " --help'"), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace fry
