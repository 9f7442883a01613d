/*
 * Reads the clocks of the current runtime, looked up afresh on each call, so nothing is cached
 * here. The free functions in detail give the same frame count, game time and real time without
 * the class.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace fry {

double Time::time() {
    return Runtime::Current().time();
}
double Time::deltaTime() {
    return Runtime::Current().deltaTime();
}
double Time::realtimeSinceStartup() {
    return Runtime::Current().realtimeSinceStartup();
}
double Time::unscaledDeltaTime() {
    return Runtime::Current().unscaledDeltaTime();
}
std::uint64_t Time::frameCount() {
    return Runtime::Current().frameCount();
}
float Time::timeScale() {
    return Runtime::Current().timeScale();
}
// The runtime stores a negative scale as 0.
void Time::SetTimeScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}

namespace detail {
std::uint64_t CurrentFrame() {
    return Runtime::Current().frameCount();
}
double CurrentGameTime() {
    return Runtime::Current().time();
}
double CurrentRealTime() {
    return Runtime::Current().realtimeSinceStartup();
}
}  // namespace detail

}  // namespace fry
