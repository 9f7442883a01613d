/*
 * Passes each static call on to the current Runtime, or to that runtime's platform object, and
 * keeps no state of its own. The save and vibration calls ask isPlaying() first and fall back to a
 * fixed answer or do nothing, while the others go straight to Runtime::Current() and so need a
 * runtime to be current.
 */
#include "engine/Application.h"

#include "engine/Runtime.h"

namespace fry {

bool Application::isPlaying() {
    return Runtime::CurrentOrNull() != nullptr;
}
bool Application::isEditor() {
    return platform() == RuntimePlatform::Editor;
}
RuntimePlatform Application::platform() {
    return Runtime::Current().platform().Platform();
}
std::string Application::persistentDataPath() {
    return Runtime::Current().platform().PersistentDataPath();
}
NetworkReachability Application::internetReachability() {
    return Runtime::Current().platform().InternetReachability();
}
int Application::targetFrameRate() {
    return Runtime::Current().targetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Runtime::Current().SetTargetFrameRate(fps);
}
void Application::Quit() {
    Runtime::Current().platform().Quit();
}
void Application::KeepAwake(bool keepAwake) {
    Runtime::Current().platform().SetKeepAwake(keepAwake);
}
// The && stops before Runtime::Current() is reached when no runtime exists, giving false.
bool Application::offersSaveFile() {
    return isPlaying() && Runtime::Current().platform().OffersSaveFile();
}
void Application::ExportSave() {
    if (isPlaying()) {
        Runtime::Current().platform().ExportSave();
    }
}
void Application::ImportSave() {
    if (isPlaying()) {
        Runtime::Current().platform().ImportSave();
    }
}
// Without a runtime the answer is OnDisk.
SaveKeeping Application::saveKeeping() {
    return isPlaying() ? Runtime::Current().platform().Keeping() : SaveKeeping::OnDisk;
}
bool Application::canVibrate() {
    return isPlaying() && Runtime::Current().platform().CanVibrate();
}
bool Application::vibrationOn() {
    return isPlaying() && Runtime::Current().platform().VibrationOn();
}
// Without a runtime the setting is dropped, not kept for later.
void Application::SetVibrationOn(bool on) {
    if (isPlaying()) {
        Runtime::Current().platform().SetVibrationOn(on);
    }
}
// The length is passed on unchanged, with neither canVibrate() nor vibrationOn() consulted here.
void Application::Vibrate(int milliseconds) {
    if (isPlaying()) {
        Runtime::Current().platform().Vibrate(milliseconds);
    }
}

}  // namespace fry
