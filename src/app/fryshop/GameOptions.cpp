/*
 * Declares the game's command line, refuses combinations that make no sense, and derives the
 * window size and cloud folder from what was given. Register binds each option to a field, and its
 * validators judge one value at a time as the line is parsed. Check then compares the options with
 * one another, so it must run after parsing, when the fields hold their final values.
 * GameApp::Main makes both calls before it builds the game, and GameApp later reads the fields and
 * the derived values.
 */
#include "GameOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/game-common/LanguageChoice.h"
#include "app/input-recording/SeedText.h"
#include "core/NumberText.h"
#include "engine/Localization.h"
#include "online/DesktopGameServices.h"
#include "online/ServicesAddress.h"

namespace fry {
namespace {

// A folder for the save: made when it is missing, and one that the game can write in (a
// file is made there and removed); "" when so, else why not.
std::string WritableFolderProblem(std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // An existing folder makes this return false without an error, so the error code is tested and
    // not the result.
    fs::create_directories(folder, ec);
    if (ec) {
        return "the game cannot make the folder '" + folder + "': " + ec.message();
    }
    // mkstemp writes the name it picked over the six X's, so the probe is a string of its own that
    // can be changed, and the unlink below finds the right file. The name is always a new one, so
    // no file already in the folder is touched.
    std::string probe = (fs::path(folder) / ".fryshop-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return "the game cannot keep its save in '" + folder + "': " + std::strerror(errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

// A validator answers with an empty string to accept a value; other text becomes the reason for
// refusing it. The fields are bound by reference, so this object must outlive the parsing.
void GameOptions::Register(CLI::App& app) {
    app.add_option("--scale", scale,
                   "Window size as a multiple of 540x960 (0.25 .. 4; default: as it was left, the first "
                   "time fitting the display)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Read as the game reads numbers; "nan" would slip through a range check.
                const auto value = NumberText::ParseDouble(text, {});
                // Both comparisons have to hold, so a NaN, for which each is false, is refused.
                // The limits themselves, 0.25 and 4, are accepted.
                return value && *value >= 0.25 && *value <= 4.0
                           ? std::string()
                           : "the scale is a number from 0.25 to 4, not '" + text + "'";
            },
            "0.25..4"))
        ->each([this](const std::string&) { hasScale = true; });
    app.add_flag("--fullscreen", fullscreen, "Fill the screen (the picture keeps its shape)");
    app.add_option(
           "--lang", language,
           "Language of the texts: a folder of content/i18n, such as ko or en (default: the system's)")
        ->check(CLI::Validator(
            [](std::string& code) {
                if (LanguageChoice::IsSupported(code)) {
                    return std::string();
                }
                std::string known;
                for (const std::string& c : Localization::Languages()) {
                    known += (known.empty() ? "" : ", ") + c;
                }
                return "the content has no language '" + code + "' (it has " + known + ")";
            },
            "LANGUAGE"));
    // The check has an effect: the folder is made during parsing, and stays even when a later
    // option is refused.
    app.add_option("--data-dir", dataDir, "Folder of the save file (default: the per-user data folder)")
        ->check(CLI::Validator(&WritableFolderProblem, "DIR"));
    app.add_option("--config-dir", configDir, "Folder of the settings (default: $XDG_CONFIG_HOME/fryshop)");
    app.add_option("--profile", profile, "Sign in to the game services under this name (cloud save)");
    app.add_option("--cloud-dir", cloudDir, "Folder of the cloud saves (default: cloud/ in the data folder)");
    app.add_option(
           "--services", services,
           "Cloud saves on the game-services server at this address (https://, or http:// to this machine)")
        ->check(CLI::Validator(
            [](const std::string& url) {
                // Only the form of the address is judged here; GameApp::ChooseGameServices reads
                // it again when it sets up the service.
                std::string why;
                return ServicesAddress::Read(url, &why) ? std::string() : why;
            },
            "URL"));
    app.add_flag("--offscreen", offscreen, "Draw without a display (with --frames)");
    app.add_option("--frames", frames, "Offscreen: frames to run, each exactly 1/60 s")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Decimal digits only: CLI11 itself would take "0x10" and " 5".
                const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                                 [](char c) { return c >= '0' && c <= '9'; });
                // The digits are tested first, so "0x10" stops at its x, while "0" passes that
                // test and fails the range. As 0 cannot be given, Check may take frames <= 0 to
                // mean that the option is missing.
                return digits && NumberText::ParseInteger(text, 1, kMaxFrames)
                           ? std::string()
                           : "the frames are a whole number from 1 to " + std::to_string(kMaxFrames) +
                                 ", not '" + text + "'";
            },
            "1.." + std::to_string(kMaxFrames)));
    app.add_option("--screenshot", screenshot, "Offscreen: save the last frame as this PNG file");
    app.add_option("--script", script, "Offscreen: a file of scripted input, one command per line")
        ->check(CLI::ExistingFile);
    app.add_flag("--log-remote", logRemote, "Send the log to the log server on the desktop too");
    app.add_flag("--software", software, "Draw with the software renderer");
    app.add_option("--record", record, "Record the run for fryshop-sim --replay (frames of exactly 1/60 s)");
    app.add_option("--seed", seed, "Seed of the game's random source")
        ->check(CLI::Validator(&SeedText::Problem, "SEED"))
        ->each([this](const std::string&) { hasSeed = true; });
}

// Throws at the first rule broken, so one problem is reported at a time. An empty string counts as
// an option not given.
void GameOptions::Check() const {
    if (offscreen && frames <= 0) {
        throw CLI::ValidationError("--offscreen", "needs --frames N: how many frames to run");
    }
    if (!offscreen && (frames > 0 || !screenshot.empty() || !script.empty())) {
        throw CLI::ValidationError("--frames, --screenshot and --script", "work only with --offscreen");
    }
    if (offscreen && fullscreen) {
        throw CLI::ValidationError("--fullscreen", "has no meaning with --offscreen");
    }
    // The comparison is exact: "shot.png" passes, "shot.PNG" does not, and neither does a file
    // named just ".png", which has no extension.
    if (!screenshot.empty() && std::filesystem::path(screenshot).extension() != ".png") {
        throw CLI::ValidationError("--screenshot", "the picture is saved as PNG: give a file ending in .png");
    }
    if (!profile.empty() && !DesktopGameServices::IsValidProfileName(profile)) {
        throw CLI::ValidationError("--profile",
                                   "'" + profile +
                                       "' cannot be a profile name: use 1 to 64 characters without "
                                       "path separators, control or reserved characters");
    }
    if (!record.empty() && !profile.empty()) {
        throw CLI::ValidationError("--record",
                                   "cannot record a run with --profile: the cloud saves it meets "
                                   "would not be there when it is played back");
    }
    // GameApp::ChooseGameServices returns once it has handled a server address, so a profile given
    // beside it would be silently passed over.
    if (!services.empty() && !profile.empty()) {
        throw CLI::ValidationError("--services", "and --profile are two kinds of cloud save: choose one");
    }
    if (!record.empty() && !services.empty()) {
        throw CLI::ValidationError("--record",
                                   "cannot record a run with --services: the cloud saves it meets "
                                   "would not be there when it is played back");
    }
    if (profile.empty() && !cloudDir.empty()) {
        throw CLI::ValidationError("--cloud-dir", "needs --profile: the cloud saves belong to a profile");
    }
}

// Rounded to the nearest pixel, not cut off: with a base width of 540, a scale of 0.333 gives
// 179.82 and so 180.
int GameOptions::windowWidth() const {
    return static_cast<int>(std::lround(static_cast<float>(kBaseWidth) * scale));
}

int GameOptions::windowHeight() const {
    return static_cast<int>(std::lround(static_cast<float>(kBaseHeight) * scale));
}

// The data folder is passed in because the default one is known only once the platform is up. For
// "/a" the result is "/a/cloud", unless --cloud-dir named a folder, which is returned as given.
std::string GameOptions::CloudDirFor(const std::string& dataPath) const {
    return cloudDir.empty() ? (std::filesystem::path(dataPath) / "cloud").string() : cloudDir;
}

}  // namespace fry
