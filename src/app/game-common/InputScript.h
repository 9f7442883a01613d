#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game-common/ScriptCommand.h"

namespace fry {

// Scripted input for offscreen runs of the game, one command per line:
//
//   at FRAME click  (X Y | ObjectName)    press, and release in the next frame
//   at FRAME down   (X Y | ObjectName)    press and hold
//   at FRAME up     (X Y | ObjectName)
//   at FRAME move   (X Y | ObjectName)
//   at FRAME text    TEXT                 type TEXT (UTF-8, up to the end of the line)
//   at FRAME compose TEXT                 an input method's composition, not yet typed
//   at FRAME key     escape|backspace|return|delete|left|right|home|end
//   at FRAME screenshot FILE.png          save that frame once it is drawn
//
// X and Y are window pixels from the top left corner; an object name (which must not start
// like a number) stands for the centre of the active object of that name in that frame, and
// must be a name the game's layouts declare (scenes/ControlNames).
// Blank lines and lines starting with # are ignored. Commands of one frame run in the
// order written.
class InputScript {
  public:
    // What a script that cannot be read says: the line and what is wrong with it.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    static constexpr long kMaxFrame = 100000000L;
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Throws Error for the first line that is not a command.
    static InputScript Parse(std::string_view text);
    // Throws Error also when the file cannot be read.
    static InputScript Load(const std::string& file);

    // In frame order; the order of the script within a frame.
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // The last frame in which a command does something (0 for an empty script).
    long lastFrame() const;

  private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace fry
