#pragma once

#include <string>

namespace fry {

// What every audio backend knows of one of its sources: the clip it last started, looped
// or not, at what volume, how far it has got, and whether it counts as playing. A clip that
// does not loop plays for its length and then stops, whether or not anything is heard, as
// the game's timing expects.
struct AudioCue {
    std::string clip;
    bool loop = false;
    bool playing = false;
    float volume = 1.0f;    // 0..1
    double position = 0.0;  // seconds since the clip started
    double length = 0.0;    // the clip's, in seconds; 0 for a clip the game has no sound for

    // A volume as the backends play it: 0..1, NaN silent.
    static float Clamp(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }

    // Starts the clip from its beginning; it plays only when it has a length.
    void Start(const std::string& name, bool looped, float level, double clipLength) {
        clip = name;
        loop = looped;
        volume = Clamp(level);
        position = 0.0;
        length = clipLength;
        playing = clipLength > 0.0;
    }
    // Moves a playing cue on by that much time (none for a negative or NaN step); false once
    // it has stopped at its clip's end.
    bool Advance(double seconds) {
        if (playing) {
            position += seconds > 0.0 ? seconds : 0.0;
            playing = loop || position < length;
        }
        return playing;
    }
};

}  // namespace fry
