/*
 * Gives a CLI11 program its help layout and turns the parser's exceptions into an exit status.
 * Prepare walks the whole command tree; Parse then runs on the same app. An empty result tells the
 * caller to go on.
 */
#include "app/cli/CommandLine.h"

#include <iostream>
#include <memory>

#include "BuildSettings.h"
#include "app/cli/HelpFormatter.h"

namespace fry {
namespace {

void PrepareAll(CLI::App& app, const std::shared_ptr<HelpFormatter>& formatter) {
    app.formatter(formatter);
    app.footer(CommandLine::Footer());
    // The empty filter yields every subcommand added so far; with no argument, only parsed ones
    // would come back.
    for (CLI::App* sub : app.get_subcommands({})) {
        PrepareAll(*sub, formatter);
    }
}

}  // namespace

std::string CommandLine::Footer() {
    return std::string("Home page: ") + build::kHomepage + "\nReport bugs: " + build::kBugReports;
}

void CommandLine::Prepare(CLI::App& app) {
    PrepareAll(app, std::make_shared<HelpFormatter>());
}

std::optional<int> CommandLine::Parse(CLI::App& app, int argc, char** argv,
                                      const std::function<void()>& check) {
    // Help and version requests derive from ParseError too, so their handlers must stand before
    // the general one.
    try {
        app.parse(argc, argv);
        // Run inside the try, so a ValidationError from it is reported like a parse error.
        if (check) {
            check();
        }
        return std::nullopt;
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        const std::string name = app.get_name();
        std::cerr << name << ": " << e.what() << "\n"
                  << "Try '" << name << " --help' for more information.\n";
        return kUsageError;
    }
}

}  // namespace fry
