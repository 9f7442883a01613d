/*
 * Turns script commands into calls of the platform's hooks, frame by frame. BeforeFrame walks the
 * commands with one cursor, while Run leaves what must wait in two queues: a click's release for
 * the next BeforeFrame, a screenshot for AfterFrame. Fail sets the error text, and both the cursor
 * and the pictures stop on it.
 */
#include "app/game-common/ScriptSchedule.h"

namespace fry {
namespace {
using Kind = ScriptCommand::Kind;
}  // namespace

void ScriptSchedule::BeforeFrame(long frame) {
    // Releases come before the new commands, so a click in this frame starts with the last click's
    // pointer already up.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->frame == frame) {
            Pointer(InputEvent::Type::PointerUp, it->point);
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

void ScriptSchedule::AfterFrame(long frame) {
    for (auto it = pictures_.begin(); it != pictures_.end() && !failed();) {
        if (it->frame != frame) {
            ++it;
            continue;
        }
        // Copied first, since erase destroys the element the iterator refers to.
        const ScriptCommand c = *it;
        it = pictures_.erase(it);
        Picture(c);
    }
}

void ScriptSchedule::Run(const ScriptCommand& c) {
    Vec2 p;
    switch (c.kind) {
        case Kind::Click:
            if (Point(c, p)) {
                Pointer(InputEvent::Type::PointerMove, p);
                Pointer(InputEvent::Type::PointerDown, p);
                // A click in frame 10 queues its release for frame 11, at the same point.
                releases_.push_back({c.frame + 1, p});
            }
            break;
        case Kind::Down:
        case Kind::Up:
        case Kind::Move:
            if (Point(c, p)) {
                Pointer(InputEvent::Type::PointerMove, p);
                if (c.kind != Kind::Move) {
                    Pointer(
                        c.kind == Kind::Down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                        p);
                }
            }
            break;
        case Kind::Text:
        case Kind::Compose:
            Type(c);
            break;
        case Kind::Key:
            Key(c.key, true);
            Key(c.key, false);
            break;
        case Kind::Screenshot:
            pictures_.push_back(c);
            break;
    }
}

void ScriptSchedule::Fail(const ScriptCommand& c, const std::string& what) {
    if (error_.empty()) {
        error_ = "script line " + std::to_string(c.line) + ": " + what;
    }
}

}  // namespace fry
