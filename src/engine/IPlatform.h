/*
 * Puts the device behind one abstract interface, so code that asks for the data path, the network
 * or the kind of platform, or that sets the frame rate and keep-awake, depends on no particular
 * system.
 */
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
};

}  // namespace fry
