#include "WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "WebScriptPlayer.h"
#include "app/game-common/GameLaunch.h"
#include "app/game-common/InputScript.h"
#include "app/game-common/LanguageChoice.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "online/CloudAccount.h"
#include "online/OnlineLogger.h"
#include "online/ServerGameServices.h"
#include "online/ServicesAddress.h"
#include "platform/web/Page.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebTextMeasurer.h"
#include "scenes/ControlNames.h"
#include "state/GPGSSystem.h"
#include "state/RecordJsonError.h"
#include "state/SaveFileError.h"
#include "state/SaveManager.h"
#include "ui/MessagePopupScript.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {
// A page that stalled (a slow device, a debugger) slows the game down rather than letting
// it leap ahead.
constexpr double kMaxFrameSeconds = 0.1;
// What a frame spends on knowing pictures ahead of need.
constexpr double kPicturesAheadMs = 2.0;

// The browser's preferred languages, first the most wanted ("ko-KR", "en-US").
std::vector<std::string> BrowserLanguages() {
    char* list = fry_page_languages();
    std::vector<std::string> languages;
    std::stringstream in(list != nullptr ? list : "");
    std::free(list);
    for (std::string tag; std::getline(in, tag, ',');) {
        languages.push_back(tag);
    }
    return languages;
}

void Tick() {
    if (WebGame* game = WebGame::instance()) {
        game->Frame(emscripten_get_now());
    }
}

// The page sets its texts in the language's font too.
void TellThePageTheLanguage(const std::string& language) {
    const std::optional<LanguageInfo> info = Localization::Describe(language);
    fry_page_language(language.c_str(), info.has_value() ? info->font.c_str() : "");
}

// A text the page made for the game (null for none), freed.
std::optional<std::string> Taken(char* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string text(value);
    std::free(value);
    return text;
}

}  // namespace

WebGame::WebGame() = default;

WebGame::~WebGame() {
    // The game's objects go before the services they draw and play with.
    script_.reset();
    input_.reset();
    runtime_.reset();
}

std::optional<std::string> WebGame::Option(const char* name) {
    return Taken(fry_page_option(name));
}

std::optional<std::string> WebGame::DeveloperOption(const char* name) {
    auto value = Taken(fry_page_developer_option(name));
    if (value) {
        Log::Warning(std::string("A developer's setting drives this page: ") + name);
    }
    return value;
}

void WebGame::Start() {
    instance_ = std::make_unique<WebGame>();
    instance_->Begin();
    emscripten_set_main_loop(&Tick, 0, false);
}

std::string WebGame::ChooseLanguage() {
    Resources::SetContentDir(kContentDir);
    // The choice stays where the browser has always kept it: a file beside the save.
    const std::string language = LanguageChoice::Choose(
        Option("lang").value_or(""), LanguageChoice::ReadFile(kDataDir).value_or(""), BrowserLanguages);
    Localization::SetLanguage(language);
    TellThePageTheLanguage(language);
    return language;
}

void WebGame::SayOpenElsewhere() {
    ChooseLanguage();
    fry_page_notice(Localization::Translate("webOpenElsewhere").c_str(), 0);
}

void WebGame::ChooseGameServices() {
    std::string server = build::kServicesServer;
    // A developer's server (the page's storage, never its address: a link someone sends
    // must not send the player's game elsewhere), https or on this machine.
    if (const auto asked = DeveloperOption("services")) {
        std::string why;
        if (const auto address = ServicesAddress::Read(*asked, &why)) {
            server = *address;
        } else {
            Log::Warning("Cloud save: the developer's services address is not used: " + why);
        }
    }
    const auto address = ServicesAddress::Read(server);
    if (server.empty() || !address) {
        return;
    }
    // The account file is kept beside the save, so the browser keeps it where it keeps the save.
    GPGSSystem::SetServices(std::make_shared<ServerGameServices>(
        *address, std::string(kDataDir) + "/" + CloudAccount::kFileName, [] {
            return SaveManager::isLoaded ? std::string(SaveManager::PlayerData().shopName) : std::string();
        }));
    Log::Info("Game services: cloud saves on " + *address);
}

void WebGame::Begin() {
    language_ = ChooseLanguage();
    GameLaunch::ReadContent();
    renderer_ = std::make_unique<WebRenderer>();
    measurer_ = std::make_unique<WebTextMeasurer>();
    audio_ = std::make_unique<WebAudio>();
    platform_ = std::make_unique<WebPlatform>(kDataDir);
    platform_->exportSave = [this] { ExportSave(); };
    storage_ = std::make_unique<WebStorage>();
    // Whatever the game changes from here on (a save kept aside at its first load too)
    // goes back to the browser's storage.
    storage_->Stored();

    runtime_ = GameLaunch::MakeRuntime(*renderer_, *audio_, *platform_, *measurer_);
    input_ = std::make_unique<WebInput>(*runtime_, *renderer_);

    if (const auto seed = DeveloperOption("seed")) {
        runtime_->random().Seed(std::strtoull(seed->c_str(), nullptr, 10));
    }
    exactFrames_ = DeveloperOption("exact").value_or("0") == "1";
    if (const auto script = DeveloperOption("script")) {
        try {
            script_ = std::make_unique<WebScriptPlayer>(InputScript::Parse(*script), *runtime_, *renderer_);
        } catch (const InputScript::Error& e) {
            Log::Error(std::string("The page's input script cannot be read: ") + e.what());
        }
    }
    OnlineLogger::listenOnDesktop = DeveloperOption("log-remote").value_or("0") == "1";
    ChooseGameServices();

    Log::Info(std::string("FryShop ") + build::kVersion + " in the browser, language " + language_);
    GameLaunch::ShowTitle(*runtime_);

    // Every folder of pictures, in the order a directory walk gives (the title's are known
    // already and cost nothing).
    const std::filesystem::path art = std::filesystem::path(kContentDir) / "art";
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(art, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e)) {
            continue;
        }
        const auto ext = it->path().extension();
        std::string folder = it->path().parent_path().lexically_relative(art).generic_string();
        if ((ext == ".svg" || ext == ".png") &&
            std::find(pictureFolders_.begin(), pictureFolders_.end(), folder) == pictureFolders_.end()) {
            pictureFolders_.push_back(std::move(folder));
        }
    }
    std::reverse(pictureFolders_.begin(), pictureFolders_.end());
}

void WebGame::AskToKeepTheStorage() {
    if (askedToKeep_ || !SaveManager::isLoaded) {
        return;
    }
    const auto date = SaveManager::PlayerData().inGameDate.Get();
    if (firstDate_ < 0) {
        firstDate_ = date;
    } else if (date != firstDate_) {
        askedToKeep_ = true;
        fry_page_keep_storage();
    }
}

void WebGame::KnowPicturesAhead(double frameStartMs) {
    while (!pictureFolders_.empty() && emscripten_get_now() - frameStartMs < kPicturesAheadMs) {
        Resources::LoadAllSprites(pictureFolders_.back());
        pictureFolders_.pop_back();
    }
}

void WebGame::Frame(double nowMs) {
    if (stopped_ || hidden_ || fry_page_holding() != 0) {
        lastMs_ = -1.0;
        return;
    }
    const int fps = runtime_->targetFrameRate() > 0 ? runtime_->targetFrameRate() : 60;
    // Screens refreshing faster than the game's rate (120 Hz) skip animation frames: the
    // frying station counts frames. A little slack keeps a 60 Hz screen at every frame.
    if (lastMs_ >= 0.0 && nowMs - lastMs_ < 1000.0 / fps - 2.0) {
        return;
    }
    double delta = lastMs_ < 0.0 ? 1.0 / fps : (nowMs - lastMs_) / 1000.0;
    lastMs_ = nowMs;
    if (exactFrames_) {
        delta = HeadlessDriver::kFrameSeconds;
    }
    delta = std::clamp(delta, 0.0, kMaxFrameSeconds);

    const double workStart = emscripten_get_now();
    const long frame = static_cast<long>(runtime_->frameCount()) + 1;
    if (script_) {
        script_->BeforeFrame(frame);
    }
    runtime_->Tick(delta);
    input_->SyncTextInput();
    if (script_) {
        script_->AfterFrame(frame);
        if (script_->failed()) {
            Log::Error(script_->error());
            fry_page_notice(script_->error().c_str(), 8);
            script_.reset();
        }
    }
    if (const std::string now = Localization::CurrentLanguage(); now != language_) {
        language_ = now;
        LanguageChoice::WriteFile(kDataDir, now);
        TellThePageTheLanguage(now);
    }
    if (platform_->QuitRequested()) {
        platform_->QuitHandled();
        if (SaveManager::isLoaded) {
            SaveManager::SaveData();
        }
        storage_->Flush();
        fry_page_leave(Localization::Translate("webLeaveByClosing").c_str());
    }
    storage_->FlushIfChanged();
    AskToKeepTheStorage();
    KnowPicturesAhead(workStart);
    // A browser that keeps nothing (its storage refused, full, or private) loses the game
    // when the page closes: the player hears of it each time the storage starts failing.
    const bool failing = storage_->failing();
    if (failing && !storageWarned_) {
        fry_page_notice(Localization::Translate("webStorageFailing").c_str(), 12);
    }
    storageWarned_ = failing;
    fry_page_frame_done(static_cast<double>(frame), emscripten_get_now() - workStart);
}

void WebGame::SetHidden(bool hidden) {
    if (hidden == hidden_ || stopped_) {
        return;
    }
    hidden_ = hidden;
    audio_->SetMuted(hidden);
    if (hidden) {
        // The page may never be shown again (a phone ends hidden pages at will).
        if (SaveManager::isLoaded) {
            SaveManager::SaveData();
        }
        storage_->Flush();
    }
    lastMs_ = -1.0;
}

void WebGame::ExportSave() {
    if (SaveManager::isLoaded) {
        SaveManager::SaveData();
    }
    if (!storage_->Export(SaveManager::SaveFilePath(), SaveManager::kFileName)) {
        Log::Warning("There is no save to export yet");
    }
}

std::string WebGame::ImportSave(const std::string& content) {
    try {
        SaveManager::ImportSave(content);
    } catch (const std::exception& e) {
        Log::Warning(std::string("The chosen file is not a save this game can open: ") + e.what());
        // Said in the game's own notice; the game goes on as it was.
        const auto* record = dynamic_cast<const RecordJsonError*>(&e);
        if (PopupManager* popups = PopupManager::instance) {
            if (record != nullptr && record->newerGame()) {
                popups->Popup(objectIndex::alertPopup, {"importSaveTitle", "importSaveNewer"});
            } else {
                popups->Popup(objectIndex::alertPopup, {"importSaveTitle", "importSaveRefused", e.what()});
            }
        }
        return e.what();
    }
    WebStorage::StoreThenReload();
    // Nothing may save over the imported file before the page has reloaded.
    stopped_ = true;
    emscripten_cancel_main_loop();
    return {};
}

std::string WebGame::StateJson() const {
    nlohmann::json j;
    j["scene"] = runtime_->activeSceneName();
    // A scene change under way covers the screen and takes no touches.
    j["transition"] = TransitionManager::instance != nullptr && TransitionManager::instance->isInTransition;
    j["frame"] = runtime_->frameCount();
    j["time"] = runtime_->time();
    j["hidden"] = hidden_;
    j["language"] = language_;
    j["loaded"] = SaveManager::isLoaded;
    if (SaveManager::isLoaded) {
        const MainSave& save = SaveManager::PlayerData();
        j["date"] = save.inGameDate.Get();
        j["clock"] = save.inGameTime.Get();
        j["gold"] = save.gold.Get();
        j["rawChicken"] = save.rawChicken.Get();
        j["friedChicken"] = save.friedChicken.Get();
        j["shopName"] = save.shopName.Get();
        j["tutorialIndex"] = save.tutorialIndex.Get();
        j["isChickenBuy"] = save.isChickenBuy.Get();
    }
    j["customers"] = runtime_->FindGameObjectsWithTag("customer").size();
    j["sound"] = fry_audio_running() != 0;
    j["unreadableSave"] = SaveManager::unreadableSaveNotice;
    j["storageFailing"] = storage_->failing();
    // The game's notice (message) and question open now, as the player reads them.
    for (const auto& [slot, key] :
         {std::pair{"AlertPopup", "message"}, std::pair{"SelectAlertPopup", "question"}}) {
        if (const GameObject* popup = runtime_->Find(slot)) {
            if (const auto* message = popup->GetComponent<MessagePopupScript>();
                message != nullptr && message->contentText != nullptr) {
                j[key] = message->contentText->text;
            }
        }
    }
    return j.dump();
}

std::string WebGame::WhereJson(const std::string& objectName) const {
    if (!ControlNames::Declared(objectName)) {
        nlohmann::json error;
        error["error"] = "no element of the game is named '" + objectName + "'";
        return error.dump();
    }
    const GameObject* object = runtime_->Find(objectName);
    if (object == nullptr) {
        return "null";
    }
    const Vec2 p = renderer_->PageLetterbox(runtime_->screenWidth(), runtime_->screenHeight())
                       .ToOuter(Camera::ScreenCentreOf(object));
    nlohmann::json j;
    j["x"] = p.x;
    j["y"] = p.y;
    // What it says, for the tests that read what the player reads (a code on the screen).
    if (const auto* text = object->GetComponent<Text>()) {
        j["text"] = text->text;
    }
    return j.dump();
}

}  // namespace fry
