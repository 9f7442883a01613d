#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace fry {

// What the game was asked for on its command line. Register() puts every option on a
// CLI11 app, so a build that needs one more option adds its field here and a line there;
// Check() rejects combinations that cannot work, with a message for the player.
struct GameOptions {
    // The window is 540x960 screen points times this; without --scale it opens as it was
    // left (see SettingsStore), the first time fitting the display (about 90% of its free
    // height).
    float scale = 1.0f;
    bool hasScale = false;
    bool fullscreen = false;
    // A language of the content ("ko", "en"); empty: the one chosen in the settings, else the system's.
    std::string language;
    // Empty: the player's data folder ($XDG_DATA_HOME/fryshop, UserFolders::SaveFolder).
    std::string dataDir;
    // The settings that are not part of the save; empty: $XDG_CONFIG_HOME/fryshop.
    std::string configDir;
    // Signs in to the desktop game services under this name; their slots live in cloudDir
    // (empty: a "cloud" folder inside the data folder).
    std::string profile;
    std::string cloudDir;
    // Cloud saves on a game-services server (fryshop-services) at this address, for this run;
    // without it the settings' "services" address, if any.
    std::string services;
    // Draw without a display, `frames` frames of exactly 1/60 s, and keep the last one.
    bool offscreen = false;
    long frames = 0;
    std::string screenshot;
    // Scripted input for offscreen runs (see InputScript).
    std::string script;
    // Send the log to the log server on the desktop too.
    bool logRemote = false;
    // Draw with the software renderer even where an accelerated one exists.
    bool software = false;
    // Record the run (seed, start record, every input event by frame) for fryshop-sim
    // --replay; frames then last exactly 1/60 s in the window too.
    std::string record;
    // Seed of the game's random source; none: the runtime's own (a fresh one when recording).
    bool hasSeed = false;
    std::uint64_t seed = 0;

    // An offscreen run's longest: some 46 hours of play.
    static constexpr long kMaxFrames = 10000000;
    static constexpr int kBaseWidth = 540;
    static constexpr int kBaseHeight = 960;

    void Register(CLI::App& app);
    // Throws CLI::ValidationError naming what is wrong.
    void Check() const;

    int windowWidth() const;
    int windowHeight() const;
    // The folder of the cloud slots for a data folder.
    std::string CloudDirFor(const std::string& dataPath) const;
};

}  // namespace fry
