#pragma once

#include <string>

#include "engine/IPlatform.h"

namespace fry {

// The platform of the headless runtime (tests and the simulator): a data folder given
// by the caller, a settable network state and platform kind, and a record of requests.
class FakePlatform : public IPlatform {
  public:
    explicit FakePlatform(std::string dataPath) : dataPath_(std::move(dataPath)) {}

    std::string PersistentDataPath() const override { return dataPath_; }
    NetworkReachability InternetReachability() const override { return reachability; }
    RuntimePlatform Platform() const override { return platform; }
    void Quit() override { ++quitCount; }
    bool QuitRequested() const override { return quitCount > 0; }
    void SetKeepAwake(bool value) override { keepAwake = value; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }

    NetworkReachability reachability = NetworkReachability::NotReachable;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int quitCount = 0;
    bool keepAwake = false;
    int targetFrameRate = -1;

  private:
    std::string dataPath_;
};

}  // namespace fry
