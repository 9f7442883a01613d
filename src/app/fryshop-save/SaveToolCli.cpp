/*
 * Declares the options and subcommands, parses the command line, then hands the chosen command to
 * a SaveTool that writes to the standard streams. The subcommands share one set of local
 * variables, which the parser fills in. Everything must therefore be declared before Prepare and
 * Parse, and the tool is built only afterwards.
 */
#include "SaveToolCli.h"

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "app/cli/CommandLine.h"
#include "state/SaveTool.h"

namespace fry {

int SaveToolCli::Run(int argc, char** argv) {
    CLI::App app{"Look into, make and convert FryShop save files.", "fryshop-save"};
    app.set_version_flag("--version", std::string("fryshop-save ") + build::kVersion);
    app.require_subcommand(1);
    // --password may stand before or after the command.
    app.fallthrough();
    // CLI11 writes into this variable during parsing; it keeps the build's password when the
    // option is absent.
    std::string password = build::kSavePassword;
    app.add_option("--password", password, "Save password (default: this build's)");

    // Shared by all subcommands, which works because exactly one of them is required per run.
    std::string file;
    // Stays empty when -o is not given, and pack and unpack pass it on that way; encode requires
    // it.
    std::string output;
    // A subcommand copies the fallthrough setting from its parent when it is created, so these
    // calls must come after it.
    auto* decode =
        app.add_subcommand("decode", "Print the JSON text stored in a save file, exactly as stored");
    decode->add_option("FILE", file, "Save file (- for standard input)")->required();

    auto* encode = app.add_subcommand("encode", "Seal a JSON object as a save file");
    encode->add_option("JSON_FILE", file, "JSON file holding one object (- for standard input)")->required();
    encode->add_option("-o,--output", output, "Save file to write")->required();

    auto* check = app.add_subcommand("check", "Say whether a save file loads as a record, and why not");
    check->add_option("FILE", file, "Save file (- for standard input)")->required();

    auto* pack = app.add_subcommand("pack", "Print the cloud text of the record in a save file");
    pack->add_option("FILE", file, "Save file (- for standard input)")->required();
    pack->add_option("-o,--output", output, "Write the cloud text to this file instead");

    auto* unpack = app.add_subcommand("unpack", "Read a cloud text; print the record as JSON");
    unpack->add_option("TEXT_FILE", file, "File holding the cloud text (- for standard input)")->required();
    unpack->add_option("-o,--output", output, "Seal the record as a save file here instead");

    CommandLine::Prepare(app);
    // Tests whether a status is present, not its value: --help gives 0 and still returns here.
    if (const std::optional<int> status = CommandLine::Parse(app, argc, argv)) {
        return *status;
    }

    SaveTool tool(password, std::cout, std::cerr);
    // An App converts to true once it was parsed on the command line.
    if (*decode) {
        return tool.Decode(file);
    }
    if (*encode) {
        return tool.Encode(file, output);
    }
    if (*check) {
        return tool.Check(file);
    }
    if (*pack) {
        return tool.Pack(file, output);
    }
    // Only unpack is left, since parsing fails without a subcommand; a new command needs its own
    // branch above.
    return tool.Unpack(file, output);
}

}  // namespace fry
