#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/IPlatform.h"

namespace fry {

// The device as SDL2 and the operating system show it: the folder the saves go in, whether
// a network is up, which platform this is, quitting, keeping the screen awake and the
// frame rate the game asked for.
class SdlPlatform : public IPlatform {
  public:
    // The saves go in `dataDir` (made when missing), or when it is empty in the player's data
    // folder (UserFolders::SaveFolder: $XDG_DATA_HOME/fryshop, where a save of an earlier
    // version is moved once). Throws std::runtime_error when it cannot be made.
    explicit SdlPlatform(std::string dataDir = {});

    // Without a trailing separator.
    std::string PersistentDataPath() const override { return dataPath_; }
    // Local-area when any interface other than loopback is up with an address: cheap, and
    // enough to decide whether online requests are worth trying. Looked up at most once a
    // second, so a script may ask every frame.
    NetworkReachability InternetReachability() const override;
    RuntimePlatform Platform() const override;
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    void SetKeepAwake(bool keepAwake) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }

    bool keepAwake() const { return keepAwake_; }
    int targetFrameRate() const { return targetFrameRate_; }

  private:
    std::string dataPath_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    int targetFrameRate_ = -1;
    mutable std::optional<std::chrono::steady_clock::time_point> reachabilityCheckedAt_;
    mutable NetworkReachability reachability_ = NetworkReachability::NotReachable;
};

}  // namespace fry
