/*
 * Builds the headless runtime on the scratch folder, registers the title and shop scenes, and
 * moves save files in and out of that folder. A start save has to be placed before Start(), which
 * loads the title. The record and the flag that skips saves are static in SaveManager, so they
 * belong to the process and not to one game object.
 */
#include "HeadlessGame.h"

#include <stdexcept>

#include "BuildSettings.h"
#include "engine/WholeFile.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"
#include "state/AtomicFileWriter.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"

namespace fry {

HeadlessGame::HeadlessGame(Options options) {
    HeadlessRuntime::Options o;
    o.seed = options.seed;
    o.screenWidth = options.screenWidth;
    o.screenHeight = options.screenHeight;
    o.showView = options.showView;
    o.dataDir = scratch_.path();
    h_ = std::make_unique<HeadlessRuntime>(o);
    // Set at each construction, so the newest game's choice also holds for an older one still
    // alive.
    SaveManager::savesSkipped = !options.keepSaves;
    TitleScene::Register(rt());
    MainScene::Register(rt());
}

// The runtime goes before its scratch folder.
HeadlessGame::~HeadlessGame() = default;

std::string HeadlessGame::SaveFilePath() const {
    return scratch_.File(SaveManager::kFileName);
}

void HeadlessGame::PlaceSaveFile(const std::string& content) {
    try {
        // Opened only as a check: the result is dropped and the content is written just as it
        // came.
        SaveFileCodec::Open(content, build::kSavePassword);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("not a save file of this game: ") + e.what());
    }
    AtomicFileWriter::Write(SaveFilePath(), content);
}

void HeadlessGame::PlaceRecord(const std::string& recordJson) {
    AtomicFileWriter::Write(SaveFilePath(), SaveFileCodec::Seal(recordJson, build::kSavePassword));
}

void HeadlessGame::Start() {
    rt().LoadSceneImmediately(TitleScene::kName);
}

void HeadlessGame::ExportSave(const std::string& path) {
    const bool skipped = SaveManager::savesSkipped;
    SaveManager::savesSkipped = false;
    const bool saved = SaveManager::SaveData();
    // Put back before the result is tested, so a save that reports failure does not leave saving
    // switched on.
    SaveManager::savesSkipped = skipped;
    if (!saved) {
        throw std::runtime_error("the game could not save its record");
    }
    AtomicFileWriter::Write(path, WholeFile::Read(SaveFilePath()));
}

std::string HeadlessGame::RecordText() {
    return RecordJson<MainSave>::ToText(SaveManager::PlayerData());
}

MainSave& HeadlessGame::record() {
    return SaveManager::PlayerData();
}

}  // namespace fry
