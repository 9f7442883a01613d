/*
 * Each query goes to the runtime that is current at the call; nothing is kept here, so the answers
 * change with the current runtime.
 */
#include "engine/Input.h"

#include "engine/Runtime.h"

namespace fry {

bool Input::GetKeyDown(KeyCode key) {
    return Runtime::Current().GetKeyDown(key);
}
bool Input::AnyKeyDown() {
    return Runtime::Current().AnyKeyDown();
}
bool Input::GetKey(KeyCode key) {
    return Runtime::Current().GetKey(key);
}
Vec3 Input::mousePosition() {
    const Vec2 p = Runtime::Current().pointerPosition();
    return {p.x, p.y, 0.0f};
}
bool Input::pointerHeld() {
    return Runtime::Current().pointerHeld();
}

}  // namespace fry
