#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/game-common/InputScript.h"
#include "engine/InputEvent.h"
#include "engine/Vec2.h"

namespace fry {

// Plays an input script in time, the same on every platform: the commands of a frame run
// before its input is taken, in the script's order; a click releases in the next frame; a
// picture is taken once its frame is drawn. The first command that cannot be carried out
// stops the script with a message naming its line. Each platform turns the commands into
// its own input (the hooks below) and calls BeforeFrame and AfterFrame around each frame.
class ScriptSchedule {
  public:
    explicit ScriptSchedule(InputScript script) : script_(std::move(script)) {}
    ScriptSchedule(const ScriptSchedule&) = delete;
    ScriptSchedule& operator=(const ScriptSchedule&) = delete;
    virtual ~ScriptSchedule() = default;

    // Gives the input of the commands of this frame; call before the frame's input is taken.
    void BeforeFrame(long frame);
    // Takes the pictures asked for in this frame; call once it is drawn.
    void AfterFrame(long frame);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  protected:
    // Where a pointer command points in the platform's input; false (after Fail) when it
    // cannot be carried out.
    virtual bool Point(const ScriptCommand& c, Vec2& out) = 0;
    // The pointer moved, pressed or released at a point from Point.
    virtual void Pointer(InputEvent::Type type, Vec2 point) = 0;
    // Typed text or a composition (Text and Compose commands).
    virtual void Type(const ScriptCommand& c) = 0;
    virtual void Key(KeyCode key, bool down) = 0;
    // Takes the frame's picture (a Screenshot command).
    virtual void Picture(const ScriptCommand& c) = 0;
    // Stops the script; the first failure is the one reported.
    void Fail(const ScriptCommand& c, const std::string& what);

  private:
    struct Release {
        long frame;
        Vec2 point;
    };

    void Run(const ScriptCommand& c);

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Release> releases_;
    std::vector<ScriptCommand> pictures_;
    std::string error_;
};

}  // namespace fry
