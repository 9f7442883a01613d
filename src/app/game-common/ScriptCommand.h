#pragma once

#include <optional>
#include <string>

#include "engine/InputEvent.h"
#include "engine/Vec2.h"

namespace fry {

// One line of an input script: what to do and in which frame.
struct ScriptCommand {
    enum class Kind {
        Click,       // press and, one frame later, release the pointer
        Down,        // press the pointer and keep it held
        Up,          // release it
        Move,        // move it
        Text,        // type text (committed, as an input method delivers it)
        Compose,     // show an input method's unfinished composition
        Key,         // press and release a key
        Screenshot,  // save the frame as a PNG file once it is drawn
    };

    // Frames count from 1, the first frame the game runs.
    long frame = 1;
    Kind kind = Kind::Click;
    // Pointer commands: a point of the window (pixels, origin top left) or, when `point`
    // is empty, the centre of the active object named `argument`.
    std::optional<Vec2> point;
    // The object's name, the text, or the picture's file.
    std::string argument;
    KeyCode key = KeyCode::None;
    // Where the command stands in the script, for messages.
    int line = 0;
};

}  // namespace fry
