#pragma once

#include "app/game-common/ScriptSchedule.h"

namespace fry {

class Runtime;
class SdlRenderer;

// Plays an input script into a game that runs offscreen. Every command becomes SDL events
// pushed onto SDL's queue (SDL_PushEvent), so they reach the game through the same input
// pump as a real mouse, keyboard and input method. The first command that cannot be
// carried out (no such object, text typed while no field takes text, a picture that
// cannot be saved) stops the script with a message naming its line (ScriptSchedule keeps
// the script's time).
class ScriptPlayer : public ScriptSchedule {
  public:
    ScriptPlayer(InputScript script, Runtime& runtime, SdlRenderer& renderer);

  private:
    bool Point(const ScriptCommand& c, Vec2& out) override;
    void Pointer(InputEvent::Type type, Vec2 window) override;
    void Type(const ScriptCommand& c) override;
    void Key(KeyCode key, bool down) override;
    void Picture(const ScriptCommand& c) override;

    Runtime& runtime_;
    SdlRenderer& renderer_;
};

}  // namespace fry
