#pragma once

#include <string>

#include "engine/IPlatform.h"

namespace fry {

// The application as the game sees it, through the current runtime's platform.
class Application {
  public:
    // True while a runtime is current (the game is running).
    static bool isPlaying();
    static bool isEditor();
    static RuntimePlatform platform();
    static std::string persistentDataPath();
    static NetworkReachability internetReachability();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static void KeepAwake(bool keepAwake);
    // The platform's save file and vibrations (IPlatform); nothing without a running game.
    static bool offersSaveFile();
    static void ExportSave();
    static void ImportSave();
    static SaveKeeping saveKeeping();
    static bool canVibrate();
    static bool vibrationOn();
    static void SetVibrationOn(bool on);
    static void Vibrate(int milliseconds);
};

}  // namespace fry
