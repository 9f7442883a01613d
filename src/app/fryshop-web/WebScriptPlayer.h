#pragma once

#include <utility>

#include "app/game-common/ScriptSchedule.h"

namespace fry {

class Runtime;
class WebRenderer;

// Plays the desktop game's input scripts (see InputScript) in the page, for pictures of
// scripted screens that can be set beside the desktop's: each command becomes the input
// event the page's input would make, in the frame it names; a point "X Y" is in CSS pixels
// of the canvas, an object name stands for the object's centre. A screenshot hands the
// frame's picture to the page (Module.fryShots). The first command that cannot be carried
// out stops the script with a message naming its line.
class WebScriptPlayer : public ScriptSchedule {
  public:
    WebScriptPlayer(InputScript script, Runtime& runtime, const WebRenderer& renderer)
        : ScriptSchedule(std::move(script)), runtime_(runtime), renderer_(renderer) {}

  private:
    bool Point(const ScriptCommand& c, Vec2& out) override;
    void Pointer(InputEvent::Type type, Vec2 point) override;
    void Type(const ScriptCommand& c) override;
    void Key(KeyCode key, bool down) override;
    void Picture(const ScriptCommand& c) override;

    Runtime& runtime_;
    const WebRenderer& renderer_;
};

}  // namespace fry
