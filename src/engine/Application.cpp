/*
 * Forwards static calls to the current runtime, and from there mostly to its platform, keeping no
 * state of its own.
 */
#include "engine/Application.h"

#include "engine/Runtime.h"

namespace fry {

bool Application::isPlaying() {
    // Tests the pointer instead of going through Current(), so having no runtime is an ordinary
    // false here.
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

}  // namespace fry
