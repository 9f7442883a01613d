#pragma once

#include <string>

namespace fry {

// WebGLPlayer: a browser page.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    Editor,
    WebGLPlayer
};
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
// Where the save lives: a file on the device's own disk, or a browser's storage that the
// browser keeps for good, may clear when it runs short of space, or does not keep at all.
enum class SaveKeeping { OnDisk, Kept, MayBeCleared, NotKept };

// What the game needs of the device.
class IPlatform {
  public:
    virtual ~IPlatform() = default;
    virtual std::string PersistentDataPath() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    // The save as a file of the player's, where the game keeps it out of the player's reach
    // (a browser page): offered for download, or replaced by a file the player picks (the
    // platform then starts the game from it, or says why it cannot).
    virtual bool OffersSaveFile() const { return false; }
    virtual void ExportSave() {}
    virtual void ImportSave() {}
    virtual SaveKeeping Keeping() const { return SaveKeeping::OnDisk; }
    // Short vibrations where the device has them, which the player may turn off.
    virtual bool CanVibrate() const { return false; }
    virtual bool VibrationOn() const { return false; }
    virtual void SetVibrationOn(bool) {}
    virtual void Vibrate(int /*milliseconds*/) {}
};

}  // namespace fry
