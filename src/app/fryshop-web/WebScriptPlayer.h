#pragma once

#include <string>
#include <utility>
#include <vector>

#include "InputScript.h"
#include "engine/Vec2.h"

namespace fry {

class Runtime;

// Plays the desktop game's input scripts (see InputScript) in the page, for pictures of
// scripted screens that can be set beside the desktop's: each command becomes the input
// event the page's input would make, in the frame it names; a point "X Y" is in CSS pixels
// of the canvas, an object name stands for the object's centre. A screenshot hands the
// frame's picture to the page (Module.fryShots). The first command that cannot be carried
// out stops the script with a message naming its line.
class WebScriptPlayer {
  public:
    WebScriptPlayer(InputScript script, Runtime& runtime) : script_(std::move(script)), runtime_(runtime) {}

    void BeforeFrame(long frame);
    void AfterFrame(long frame);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool done(long frame) const { return frame >= script_.lastFrame(); }

  private:
    struct Release {
        long frame;
        Vec2 point;
    };

    void Run(const ScriptCommand& c);
    bool LogicalPoint(const ScriptCommand& c, Vec2& out);
    void Fail(const ScriptCommand& c, const std::string& what);

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Release> releases_;
    std::vector<std::pair<long, std::string>> screenshots_;
    Runtime& runtime_;
    std::string error_;
};

}  // namespace fry
