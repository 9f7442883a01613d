#pragma once

#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace fry {

// What every FryShop program does with its command line: its help fits 80 columns and ends
// with the home page and where to report bugs; a command line it cannot use is said as
// "<program>: <what is wrong>" on the standard error, with exit status 2, as the usual tools do.
class CommandLine {
  public:
    static constexpr int kUsageError = 2;

    // The help's layout and footer for `app` and the subcommands it has (call it after they
    // are added).
    static void Prepare(CLI::App& app);
    // Parses, then runs `check` (which may throw CLI::ValidationError too). Nothing when the
    // program is to go on; else its exit status: 0 after --help or --version, kUsageError
    // after a usage error.
    static std::optional<int> Parse(CLI::App& app, int argc, char** argv,
                                    const std::function<void()>& check = {});
    // The footer of the help: the home page and where to report bugs.
    static std::string Footer();
};

}  // namespace fry
