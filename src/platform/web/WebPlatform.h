#pragma once

#include <string>

#include "engine/IPlatform.h"

namespace fry {

// The device as a browser page sees it: the saves in a folder of the page's file system
// that WebStorage keeps in IndexedDB, the browser's word on the network, quitting as
// leaving the page, and the screen kept on through the browser's wake lock.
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

    // The frame loop has acted on a quit (saved, left the page if it could).
    void QuitHandled() { quitRequested_ = false; }
    bool keepAwake() const { return keepAwake_; }

  private:
    std::string dataPath_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
};

}  // namespace fry
