#include "GameApp.h"

#include <SDL.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "GameLanguage.h"
#include "ScriptPlayer.h"
#include "app/cli/CommandLine.h"
#include "app/cli/HelpFormatter.h"
#include "app/game-common/GameLaunch.h"
#include "app/game-common/InputScript.h"
#include "app/input-recording/InputRecordingWriter.h"
#include "engine/ContentFolder.h"
#include "engine/HeadlessDriver.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MissingContentError.h"
#include "engine/RealtimeDriver.h"
#include "engine/Runtime.h"
#include "engine/WholeFile.h"
#include "online/CloudAccount.h"
#include "online/DesktopGameServices.h"
#include "online/OnlineLogger.h"
#include "online/ServerGameServices.h"
#include "online/ServicesAddress.h"
#include "platform/FolderLock.h"
#include "platform/FrontRequest.h"
#include "platform/QuitSignals.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlPlatform.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"
#include "platform/SettingsStore.h"
#include "platform/StartupNotice.h"
#include "platform/UserFolders.h"
#include "platform/WindowTracker.h"
#include "state/BalanceTables.h"
#include "state/GPGSSystem.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"

namespace fry {
namespace {
// The width of the lines of a message box, in characters: about 600 points of text, which a
// 1366x768 screen shows whole.
constexpr std::size_t kMessageColumns = 60;
}  // namespace

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The game's objects go before the services they draw and play with.
    input_.reset();
    runtime_.reset();
    windowTracker_.reset();
    audio_.reset();
    measurer_.reset();
    renderer_.reset();
    platform_.reset();
    // The lock goes last: the record has been saved by then.
    logLock_.reset();
    lock_.reset();
}

int GameApp::Main(int argc, char** argv) {
    CLI::App app{std::string("FryShop ") + build::kVersion + ": run a fried-chicken shop.", "fryshop"};
    app.set_version_flag("--version", std::string("fryshop ") + build::kVersion);
    GameOptions options;
    options.Register(app);
    CommandLine::Prepare(app);
    if (const std::optional<int> status =
            CommandLine::Parse(app, argc, argv, [&options] { options.Check(); })) {
        return *status;
    }
    try {
        ContentFolder::Open({});
    } catch (const MissingContentError& e) {
        std::cerr << "fryshop: " << e.what() << '\n';
        // Started from the desktop's menu, the player sees no terminal. SDL's box does not
        // wrap: in lines that fit a small screen, the advice whole.
        if (!options.offscreen) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "FryShop",
                                     HelpFormatter::Wrap(e.what(), 0, kMessageColumns).c_str(), nullptr);
        }
        return 1;
    }
    try {
        GameApp game(std::move(options));
        return game.Run();
    } catch (const std::exception& e) {
        std::cerr << "fryshop: " << e.what() << '\n';
    }
    return 1;
}

SdlRenderer::Options GameApp::WindowLook(const GameOptions& options, const SettingsStore& settings) {
    SdlRenderer::Options look;
    look.width = options.windowWidth();
    look.height = options.windowHeight();
    look.offscreen = options.offscreen;
    look.fullscreen = options.fullscreen;
    look.software = options.software;
    if (!options.offscreen) {
        const WindowSettings& last = settings.window();
        if (last.hasSize() && !options.hasScale) {
            look.width = last.width;
            look.height = last.height;
        }
        // The first window, when no size is asked for, fits the display.
        look.fitDisplay = !last.hasSize() && !options.hasScale;
        look.x = last.x;
        look.y = last.y;
        look.fullscreen = look.fullscreen || last.fullscreen;
        look.borderTop = last.borderTop;
        look.borderLeft = last.borderLeft;
        look.borderBottom = last.borderBottom;
        look.borderRight = last.borderRight;
        look.maximized = last.maximized && !options.hasScale;
        look.appId = build::kAppId;
    }
    return look;
}

bool GameApp::Start() {
    // Before SDL starts: the game, not SDL, answers SIGTERM and SIGINT.
    QuitSignals::Listen();
    // Before a window opens.
    GameLaunch::ReadContent();
    if (options_.offscreen) {
        // Offscreen runs make pictures, not noise; an explicit SDL_AUDIODRIVER still wins.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    settings_ = std::make_unique<SettingsStore>(options_.configDir);
    platform_ = std::make_unique<SdlPlatform>(options_.dataDir);
    startLanguage_ = GameLanguage::Choose(options_.language, *settings_);
    Localization::SetLanguage(startLanguage_);
    // One copy per save: a second would save over the first. It must not write anything, the
    // log included, before it knows it is alone.
    FrontRequest::Listen();
    lock_ = std::make_unique<FolderLock>(platform_->PersistentDataPath());
    if (!lock_->held()) {
        RefuseSecondCopy();
        return false;
    }
    KeepLog();

    renderer_ = std::make_unique<SdlRenderer>(WindowLook(options_, *settings_));
    if (!options_.offscreen) {
        windowTracker_ = std::make_unique<WindowTracker>(renderer_->window(), settings_->window());
    }
    measurer_ = std::make_unique<SdlTextMeasurer>(renderer_->fonts());
    audio_ = std::make_unique<SdlAudio>();

    runtime_ = GameLaunch::MakeRuntime(*renderer_, *audio_, *platform_, *measurer_);
    input_ = std::make_unique<SdlInput>(*runtime_, *renderer_);

    GameLanguage::MoveOldChoice(platform_->PersistentDataPath(), *settings_);
    if (const std::string moved = GameLanguage::Choose(options_.language, *settings_);
        moved != startLanguage_) {
        startLanguage_ = moved;
        Localization::SetLanguage(startLanguage_);
    }

    ChooseGameServices();
    OnlineLogger::listenOnDesktop = options_.logRemote;
    if (options_.logRemote && OnlineLogger::DefaultEndpoint().empty()) {
        Log::Warning("--log-remote: this build has no log server (FRYSHOP_LOG_SERVER); nothing is sent");
    }

    StartRecording();
    Log::Info(std::string("FryShop ") + build::kVersion + ": renderer " + renderer_->rendererName() +
              ", saves in " + platform_->PersistentDataPath() + ", settings in " + settings_->folder() +
              ", language " + startLanguage_);
    GameLaunch::ShowTitle(*runtime_);
    return true;
}

void GameApp::RefuseSecondCopy() {
    const std::string message = Localization::ApplyParameters(
        Localization::Translate("desktopAlreadyRunning"), {{"FOLDER", platform_->PersistentDataPath()}});
    if (!options_.offscreen) {
        // Where the desktop lets a window take the front, the player sees the game at once;
        // the launch from the menu has had its answer.
        FrontRequest::Send(lock_->holder());
        StartupNotice().CompleteWithoutWindow();
    }
    std::cerr << "fryshop: " << message << '\n';
    if (!options_.offscreen) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "FryShop",
                                 HelpFormatter::Wrap(message, 0, kMessageColumns).c_str(), nullptr);
    }
}

void GameApp::KeepLog() {
    // Given a data folder, its log stays with it; the player's own goes in the state folder,
    // which another data folder's copy may share, so the log is rotated only under its lock.
    namespace fs = std::filesystem;
    const bool ownFolders = options_.dataDir.empty();
    const fs::path base =
        ownFolders ? fs::path(UserFolders::StateFolder()) : fs::path(platform_->PersistentDataPath());
    const fs::path file = base / kLogFile;
    if (ownFolders) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        try {
            logLock_ = std::make_unique<FolderLock>(file.parent_path().string());
        } catch (const std::exception& e) {
            Log::Warning(std::string("The log is not kept in a file: ") + e.what());
            return;
        }
        if (!logLock_->held()) {
            Log::Warning("The log is not kept in a file: another copy of the game writes " + file.string());
            return;
        }
    }
    Log::KeepInFile(file.string());
}

void GameApp::ChooseGameServices() {
    std::string server = options_.services.empty() ? settings_->services() : options_.services;
    if (server.empty()) {
        server = build::kServicesServer;
    }
    if (!server.empty()) {
        std::string why;
        const auto address = ServicesAddress::Read(server, &why);
        if (!address) {
            Log::Warning("Cloud save: the server address " + server + " is not used: " + why);
            return;
        }
        const std::string account =
            (std::filesystem::path(platform_->PersistentDataPath()) / CloudAccount::kFileName).string();
        serverServices_ = std::make_shared<ServerGameServices>(*address, account, [] {
            return SaveManager::isLoaded ? std::string(SaveManager::PlayerData().shopName) : std::string();
        });
        GPGSSystem::SetServices(serverServices_);
        Log::Info("Game services: cloud saves on " + *address);
        return;
    }
    if (!options_.profile.empty()) {
        const std::string cloud = options_.CloudDirFor(platform_->PersistentDataPath());
        GPGSSystem::SetServices(std::make_shared<DesktopGameServices>(cloud, options_.profile));
        Log::Info("Game services: profile '" + options_.profile + "', cloud saves in " + cloud);
    }
}

void GameApp::StartRecording() {
    std::uint64_t seed = options_.seed;
    if (!options_.hasSeed && !options_.record.empty()) {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    if (options_.hasSeed || !options_.record.empty()) {
        runtime_->random().Seed(seed);
    }
    if (options_.record.empty()) {
        return;
    }
    InputRecording header;
    header.seed = seed;
    header.screenWidth = runtime_->screenWidth();
    header.screenHeight = runtime_->screenHeight();
    header.language = startLanguage_;
    header.build = build::kVersion;
    header.content = BalanceTables::Current().contentHash;
    const std::filesystem::path save =
        std::filesystem::path(platform_->PersistentDataPath()) / SaveManager::kFileName;
    std::error_code ec;
    if (std::filesystem::exists(save, ec)) {
        std::string content;
        try {
            content = WholeFile::Read(save.string());
            header.startRecord = SaveFileCodec::OpenText(content, build::kSavePassword);
        } catch (const std::exception&) {
            // The game will keep it aside and start anew; the replay meets the same file.
            header.startFile = content;
        }
    }
    recorder_ = std::make_unique<InputRecordingWriter>(options_.record, header);
    runtime_->SetInputObserver(
        [this](const InputEvent& event) { recorder_->Add(runtime_->frameCount(), event); });
    runtime_->SetFrameObserver([this] { recorder_->AfterFrame(runtime_->frameCount()); });
    Log::Info("Recording the run to " + options_.record + " (seed " + std::to_string(seed) + ")");
}

int GameApp::Run() {
    if (!Start()) {
        return 1;
    }
    const int status = options_.offscreen ? RunOffscreen() : RunWindow();
    Finish();
    return status;
}

int GameApp::RunWindow() {
    // A desktop is pointed at with a mouse until a finger touches the screen (SdlInput).
    Localization::SetMouse(true);
    RealtimeDriver driver(*runtime_, [this] {
        if (FrontRequest::Take()) {
            BringToFront();
        }
        windowTracker_->Poll();
        return input_->Pump();
    });
    driver.SetExactFrames(recorder_ != nullptr);
    driver.SetHeldWhile([this] { return input_->inBackground(); });
    input_->SetWindowHooks(
        {[this] { ToggleFullscreen(); }, [this](bool background) { SetInBackground(background); }});
    driver.Run();
    return 0;
}

void GameApp::BringToFront() {
    SDL_Window* window = renderer_->window();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window);
    }
    SDL_RaiseWindow(window);
    Log::Info("Another start of the game with this save was refused; the window is brought to the front");
}

void GameApp::SetInBackground(bool background) {
    audio_->SetMuted(background);
    // Only a loaded record is saved, here and in Finish; a run that has not loaded one has nothing
    // to write.
    if (background && SaveManager::isLoaded) {
        SaveManager::SaveData();
    }
    Log::Info(background ? "The window is in the background: the game waits"
                         : "The window is back: the game goes on");
}

void GameApp::ToggleFullscreen() {
    // The ordinary size and place as they are before the switch: just after it the window
    // has neither its full screen nor its own size yet.
    WindowSettings kept;
    if (windowTracker_) {
        kept = windowTracker_->Current();
    }
    const bool full = !renderer_->fullscreen();
    if (!renderer_->SetFullscreen(full)) {
        return;
    }
    // Kept at once: the next start opens the same way even if this run does not end well.
    if (windowTracker_) {
        kept.fullscreen = full;
        settings_->SetWindow(kept);
        settings_->Save();
    }
}

int GameApp::RunOffscreen() {
    std::unique_ptr<ScriptPlayer> player;
    if (!options_.script.empty()) {
        player = std::make_unique<ScriptPlayer>(InputScript::Load(options_.script), *runtime_, *renderer_);
    }
    // Frames count from 1, and the script is given the same numbers. Each pass pumps SDL, lets the
    // script push its input, ticks once, then lets the script act on the finished frame. With
    // --frames 120 the game plays two seconds, however long the drawing takes.
    for (long frame = 1; frame <= options_.frames; ++frame) {
        if (!input_->Pump()) {
            break;
        }
        if (player) {
            player->BeforeFrame(frame);
            // The script's events are delivered in this frame, after the text input has
            // followed the focus of the last one.
            input_->Pump();
        }
        runtime_->Tick(HeadlessDriver::kFrameSeconds);
        if (player) {
            player->AfterFrame(frame);
            // A failed script ends the run at once with status 1 and no final screenshot; Run
            // still calls Finish afterwards.
            if (player->failed()) {
                Log::Error(player->error());
                return 1;
            }
        }
        if (platform_->QuitRequested()) {
            break;
        }
    }
    // Also reached when a quit broke the loop early, so the picture then shows the last frame that
    // ran.
    if (!options_.screenshot.empty()) {
        const std::filesystem::path file(options_.screenshot);
        std::error_code ec;
        if (file.has_parent_path()) {
            // The error code is not looked at: a folder that could not be made shows up when
            // SaveFrame cannot write there.
            std::filesystem::create_directories(file.parent_path(), ec);
        }
        if (!renderer_->SaveFrame(file.string())) {
            return 1;
        }
    }
    return 0;
}

void GameApp::Finish() {
    if (SaveManager::isLoaded) {
        SaveManager::SaveData();
    }
    if (GPGSSystem::instance != nullptr) {
        // A server answers later: the steps of the last write are given a moment each.
        GPGSSystem::instance->SaveGameBeforeQuit(
            [this] { return serverServices_ && serverServices_->WaitIdle(std::chrono::milliseconds(1500)); });
    }
    if (recorder_) {
        recorder_->Finish(runtime_->frameCount());
        runtime_->SetInputObserver({});
        runtime_->SetFrameObserver({});
        if (recorder_->good()) {
            Log::Info("Recorded " + std::to_string(runtime_->frameCount()) + " frames to " + options_.record);
        } else {
            Log::Error("The recording " + options_.record + " could not be written whole");
        }
    }
    if (const std::string now = Localization::CurrentLanguage(); now != startLanguage_) {
        settings_->SetLanguage(now);
    }
    if (windowTracker_) {
        settings_->SetWindow(windowTracker_->Current());
    }
    settings_->Save();
}

}  // namespace fry
