/*
 * Turns script commands into input events pushed to the runtime, and screenshots into a call to
 * the page. Point works out a command's position on the logical screen, while Pointer, Type and
 * Key push the events. A command that cannot be carried out goes to Fail with its reason.
 */
#include "WebScriptPlayer.h"

#include <filesystem>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/web/Page.h"
#include "platform/web/WebRenderer.h"

namespace fry {

void WebScriptPlayer::Picture(const ScriptCommand& c) {
    // Only the last part of the path is handed over: "shots/title.png" becomes "title.png".
    fry_page_screenshot(std::filesystem::path(c.argument).filename().string().c_str());
}

void WebScriptPlayer::Pointer(InputEvent::Type type, Vec2 point) {
    runtime_.PushInput({type, point, KeyCode::None, {}});
}

void WebScriptPlayer::Type(const ScriptCommand& c) {
    if (!runtime_.events().WantsTextInput()) {
        Fail(c, "text in frame " + std::to_string(c.frame) + ", but no text field has the focus");
        return;
    }
    runtime_.PushInput(c.kind == ScriptCommand::Kind::Text ? InputEvent::Text(c.argument)
                                                           : InputEvent::Editing(c.argument));
}

void WebScriptPlayer::Key(KeyCode key, bool down) {
    runtime_.PushInput(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

bool WebScriptPlayer::Point(const ScriptCommand& c, Vec2& out) {
    if (c.point) {
        // CSS pixels depend on the canvas's size in the page, so they are mapped through the
        // letterbox to the runtime's logical screen.
        out = renderer_.PageLetterbox(runtime_.screenWidth(), runtime_.screenHeight()).ToLogical(*c.point);
        return true;
    }
    // On failure out stays untouched, so the result must be checked before the point is used.
    const GameObject* object = runtime_.Find(c.argument);
    if (object == nullptr) {
        Fail(c, "no active object named '" + c.argument + "' in frame " + std::to_string(c.frame));
        return false;
    }
    out = Camera::ScreenCentreOf(object);
    return true;
}

}  // namespace fry
