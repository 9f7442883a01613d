#pragma once

#include <string>
#include <utility>
#include <vector>

#include "InputScript.h"
#include "engine/Vec2.h"

namespace fry {

class GameObject;
class Runtime;
class SdlRenderer;

// Plays an input script into a game that runs offscreen. Every command becomes SDL events
// pushed onto SDL's queue (SDL_PushEvent), so they reach the game through the same input
// pump as a real mouse, keyboard and input method. The first command that cannot be
// carried out (no such object, text typed while no field takes text, a picture that
// cannot be saved) stops the script with a message naming its line.
class ScriptPlayer {
  public:
    ScriptPlayer(InputScript script, Runtime& runtime, SdlRenderer& renderer);

    // Pushes the events of the commands of this frame; call before the frame's events are
    // pumped.
    void BeforeFrame(long frame);
    // Saves the pictures asked for in this frame; call once it is drawn.
    void AfterFrame(long frame);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    struct Release {
        long frame;
        Vec2 window;
    };

    void Run(const ScriptCommand& c);
    bool WindowPoint(const ScriptCommand& c, Vec2& out);
    void PushButton(bool down, Vec2 window);
    void PushMotion(Vec2 window);
    void PushText(const ScriptCommand& c);
    void PushKey(const ScriptCommand& c);
    void Fail(const ScriptCommand& c, const std::string& what);

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Release> releases_;
    std::vector<std::pair<long, ScriptCommand>> screenshots_;
    Runtime& runtime_;
    SdlRenderer& renderer_;
    std::string error_;
};

}  // namespace fry
