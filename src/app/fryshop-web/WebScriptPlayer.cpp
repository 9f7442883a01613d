#include "WebScriptPlayer.h"

#include <filesystem>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/Letterbox.h"
#include "platform/web/Page.h"

namespace fry {
namespace {
using Kind = ScriptCommand::Kind;
}  // namespace

void WebScriptPlayer::BeforeFrame(long frame) {
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->frame == frame) {
            runtime_.PushInput(InputEvent::PointerUp(it->point));
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    const auto& commands = script_.commands();
    while (!failed() && next_ < commands.size() && commands[next_].frame <= frame) {
        Run(commands[next_++]);
    }
}

void WebScriptPlayer::AfterFrame(long frame) {
    for (auto it = screenshots_.begin(); it != screenshots_.end();) {
        if (it->first == frame) {
            fry_page_screenshot(it->second.c_str());
            it = screenshots_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebScriptPlayer::Run(const ScriptCommand& c) {
    Vec2 p;
    switch (c.kind) {
        case Kind::Click:
            if (LogicalPoint(c, p)) {
                runtime_.PushInput(InputEvent::PointerMove(p));
                runtime_.PushInput(InputEvent::PointerDown(p));
                releases_.push_back({c.frame + 1, p});
            }
            break;
        case Kind::Down:
        case Kind::Up:
        case Kind::Move:
            if (LogicalPoint(c, p)) {
                runtime_.PushInput(InputEvent::PointerMove(p));
                if (c.kind == Kind::Down) {
                    runtime_.PushInput(InputEvent::PointerDown(p));
                } else if (c.kind == Kind::Up) {
                    runtime_.PushInput(InputEvent::PointerUp(p));
                }
            }
            break;
        case Kind::Text:
        case Kind::Compose:
            if (!runtime_.events().WantsTextInput()) {
                Fail(c, "text in frame " + std::to_string(c.frame) + ", but no text field has the focus");
                break;
            }
            runtime_.PushInput(c.kind == Kind::Text ? InputEvent::Text(c.argument)
                                                    : InputEvent::Editing(c.argument));
            break;
        case Kind::Key:
            runtime_.PushInput(InputEvent::KeyDown(c.key));
            runtime_.PushInput(InputEvent::KeyUp(c.key));
            break;
        case Kind::Screenshot:
            screenshots_.emplace_back(c.frame, std::filesystem::path(c.argument).filename().string());
            break;
    }
}

bool WebScriptPlayer::LogicalPoint(const ScriptCommand& c, Vec2& out) {
    if (c.point) {
        float sizes[4] = {};
        fry_page_sizes(sizes);
        const Letterbox box({sizes[2], sizes[3]}, {static_cast<float>(runtime_.screenWidth()),
                                                   static_cast<float>(runtime_.screenHeight())});
        out = box.ToLogical(*c.point);
        return true;
    }
    const GameObject* object = runtime_.Find(c.argument);
    if (object == nullptr) {
        Fail(c, "no active object named '" + c.argument + "' in frame " + std::to_string(c.frame));
        return false;
    }
    out = Camera::ScreenCentreOf(object);
    return true;
}

void WebScriptPlayer::Fail(const ScriptCommand& c, const std::string& what) {
    if (error_.empty()) {
        error_ = "script line " + std::to_string(c.line) + ": " + what;
    }
}

}  // namespace fry
