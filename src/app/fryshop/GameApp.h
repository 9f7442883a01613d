#pragma once

#include <memory>
#include <string>

#include "GameOptions.h"
#include "platform/SdlRenderer.h"

namespace fry {

class FolderLock;
class InputRecordingWriter;
class Runtime;
class SdlAudio;
class SdlInput;
class SdlPlatform;
class SdlTextMeasurer;
class ServerGameServices;
class SettingsStore;
class WindowTracker;

// The game on the SDL2 backends: a portrait window letterboxing the 1080x1920 screen (or an
// offscreen picture), sound, input with the input method for typed text, the save folder,
// the desktop game services when a profile is given, and the frame loop: real time in a
// window, exact 1/60 s frames offscreen. The run starts in the title scene.
class GameApp {
  public:
    // The log of the last runs: in the state folder ($XDG_STATE_HOME/fryshop), or in the data
    // folder when one is given.
    static constexpr const char* kLogFile = "logs/fryshop.log";

    explicit GameApp(GameOptions options);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    // Reads the command line, runs the game and gives the process's exit status.
    static int Main(int argc, char** argv);

    // The window as asked for on the command line, else as the player left it (offscreen
    // pictures keep their asked-for size).
    static SdlRenderer::Options WindowLook(const GameOptions& options, const SettingsStore& settings);

    // Runs until the player quits (window) or the frames are done (offscreen). Returns the
    // exit status: 0, or 1 when the run could not do what was asked (its reason logged).
    int Run();

  private:
    // False when another copy of the game runs with the same save: this one then stops
    // without saving anything (RefuseSecondCopy has said so).
    bool Start();
    void RefuseSecondCopy();
    void KeepLog();
    // A second start asked for the window.
    void BringToFront();
    int RunWindow();
    int RunOffscreen();
    // Seeds the runtime, and with --record starts the recording: the seed, the screen, the
    // save file as the run finds it, the language.
    void StartRecording();
    // Keeps the player's record, language choice and window when the run ends.
    void Finish();
    // The window went out of the player's sight or reach (or came back): the game stands
    // still and silent until it is back, and the record is saved as it goes.
    void SetInBackground(bool background);
    void ToggleFullscreen();
    // The cloud saves: on the game-services server of --services or the settings, else the
    // folder of --profile, else none.
    void ChooseGameServices();

    GameOptions options_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<FolderLock> logLock_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<WindowTracker> windowTracker_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<InputRecordingWriter> recorder_;
    std::shared_ptr<ServerGameServices> serverServices_;
    std::string startLanguage_;
};

}  // namespace fry
