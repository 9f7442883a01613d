#pragma once

#include <string>

namespace fry::testing {

// One of the project's executables, in the bin folder of the build the tests belong to.
class BuiltProgram {
  public:
    struct Result {
        int code = -1;       // the exit status; -1 when the program did not end by itself
        std::string output;  // what it wrote to stdout and stderr
    };

    explicit BuiltProgram(const std::string& name);

    const std::string& path() const { return path_; }
    // Runs it through the shell with these arguments (quoted by the caller) and waits.
    Result Run(const std::string& arguments) const;

    // The build folder: FRYSHOP_BUILD_DIR, else the folder above the running test's bin.
    static std::string BuildDir();

  private:
    std::string path_;
};

}  // namespace fry::testing
