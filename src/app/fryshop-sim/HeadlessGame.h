#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"

namespace fry {

class MainSave;

// The real game without a window: the title and shop scenes in the headless runtime
// (no renderer, recording audio, a seeded random source), with its saves in a scratch
// folder of its own that goes with the object. The scratch folder is in memory where the
// system has one. Nothing reads the saves of a run back while it plays, so by default the
// game's own saves are skipped and only ExportSave writes one.
class HeadlessGame {
  public:
    struct Options {
        std::uint64_t seed = 1;
        int screenWidth = 1080;
        int screenHeight = 1920;
        // Nobody watches the simulator: the view-only work is skipped unless asked for
        // (the game plays the same either way).
        bool showView = false;
        // Write the game's saves to the scratch folder as it makes them (a test that reads
        // them back); otherwise only ExportSave writes one.
        bool keepSaves = false;
    };

    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    HeadlessRuntime& h() { return *h_; }
    Runtime& rt() { return h_->runtime(); }

    // The save file the game loads when it starts and writes while it runs.
    std::string SaveFilePath() const;
    // Puts a save file's content where the game will find it at its start. Throws
    // std::runtime_error when the content is not a save this build can read.
    void PlaceSaveFile(const std::string& content);
    // Puts a record (as its JSON text) where the game will find it at its start.
    void PlaceRecord(const std::string& recordJson);
    // Loads the title scene, as the game does when it opens.
    void Start();

    // Saves the record and copies the save file to `path` (replaced whole). Throws
    // std::runtime_error when either step fails.
    void ExportSave(const std::string& path);

    // The record as its JSON text.
    static std::string RecordText();
    static MainSave& record();

    // The scratch folders of the runs are "fryshop-sim-<pid>-..." in memory.
    static constexpr const char* kScratchPrefix = "fryshop-sim";

  private:
    TempDir scratch_{TempDir::Place::Memory, kScratchPrefix};
    std::unique_ptr<HeadlessRuntime> h_;
};

}  // namespace fry
