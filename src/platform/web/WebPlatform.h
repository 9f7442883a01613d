#pragma once

#include <functional>
#include <string>

#include "engine/IPlatform.h"

namespace fry {

// The device as a browser page sees it: the saves in a folder of the page's file system
// that WebStorage keeps in IndexedDB (offered as a file, or replaced by one the player
// picks), the browser's word on the network and on keeping its storage, quitting as leaving
// the page, the screen kept on through the browser's wake lock, and the phone's vibrations.
class WebPlatform : public IPlatform {
  public:
    explicit WebPlatform(std::string dataDir) : dataPath_(std::move(dataDir)) {}

    std::string PersistentDataPath() const override { return dataPath_; }
    NetworkReachability InternetReachability() const override;
    RuntimePlatform Platform() const override { return RuntimePlatform::WebGLPlayer; }
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    void SetKeepAwake(bool keepAwake) override;
    // The runtime keeps the rate; the page's frame loop reads it there.
    void SetTargetFrameRate(int) override {}
    bool OffersSaveFile() const override { return true; }
    void ExportSave() override;
    // The page asks the player for the file; its content comes back through the page's
    // call of the game's import (WebGame::ImportSave).
    void ImportSave() override;
    SaveKeeping Keeping() const override;
    bool CanVibrate() const override;
    bool VibrationOn() const override;
    void SetVibrationOn(bool on) override;
    void Vibrate(int milliseconds) override;

    // What exporting the save does (the page's game saves, then offers the file).
    std::function<void()> exportSave;

    // The frame loop has acted on a quit (saved, left the page if it could).
    void QuitHandled() { quitRequested_ = false; }
    bool keepAwake() const { return keepAwake_; }

  private:
    std::string dataPath_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
};

}  // namespace fry
