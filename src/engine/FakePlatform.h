#pragma once

#include <string>
#include <vector>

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
    bool OffersSaveFile() const override { return offersSaveFile; }
    void ExportSave() override { ++exportCount; }
    void ImportSave() override { ++importCount; }
    SaveKeeping Keeping() const override { return keeping; }
    bool CanVibrate() const override { return canVibrate; }
    bool VibrationOn() const override { return vibrationOn; }
    void SetVibrationOn(bool on) override { vibrationOn = on; }
    void Vibrate(int milliseconds) override {
        if (vibrationOn) {
            vibrations.push_back(milliseconds);
        }
    }

    NetworkReachability reachability = NetworkReachability::NotReachable;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int quitCount = 0;
    bool keepAwake = false;
    int targetFrameRate = -1;
    // A device that keeps the save out of the player's reach (a browser page), and one that
    // vibrates: off unless a test turns them on.
    bool offersSaveFile = false;
    SaveKeeping keeping = SaveKeeping::OnDisk;
    int exportCount = 0;
    int importCount = 0;
    bool canVibrate = false;
    bool vibrationOn = true;
    std::vector<int> vibrations;  // each vibration's length, in milliseconds

  private:
    std::string dataPath_;
};

}  // namespace fry
