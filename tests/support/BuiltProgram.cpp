/*
 * Runs a built executable through the shell and collects its output and exit status.
 */
#include "support/BuiltProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fry::testing {

BuiltProgram::BuiltProgram(const std::string& name) : path_(BuildDir() + "/bin/" + name) {}

std::string BuiltProgram::BuildDir() {
    if (const char* build = std::getenv("FRYSHOP_BUILD_DIR"); build != nullptr && *build != '\0') {
        return build;
    }
    // Going up twice turns /x/build/bin/tests into /x/build.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

BuiltProgram::Result BuiltProgram::Run(const std::string& arguments) const {
    // popen captures stdout alone, so stderr is merged into it here.
    const std::string command = "'" + path_ + "' " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    // A line over 4095 characters arrives in pieces that join up again. Reading to the end before
    // pclose keeps the program from blocking on a full pipe.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace fry::testing
