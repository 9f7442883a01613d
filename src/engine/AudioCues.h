#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/AudioCue.h"
#include "engine/Log.h"

namespace fry {

// The sources of an audio backend, each a Cue (AudioCue or a backend's own kind of it, with
// what its output needs beside): ids from 1, the cue rules of AudioCue, a clip the game has
// no sound for named once in the log, and the mute of them all, which leaves each cue's own
// volume as it is. The backends keep only their own output.
template <class Cue>
class AudioCues {
  public:
    int Create() {
        const int id = next_++;
        cues_.emplace(id, Cue{});
        return id;
    }
    // False for an id that is not (or no longer) a source.
    bool Destroy(int id) { return cues_.erase(id) != 0; }
    Cue* Find(int id) {
        auto it = cues_.find(id);
        return it == cues_.end() ? nullptr : &it->second;
    }
    const Cue* Find(int id) const {
        auto it = cues_.find(id);
        return it == cues_.end() ? nullptr : &it->second;
    }
    // The cue of that id, made if there is none (for a backend that takes any id).
    Cue& At(int id) { return cues_[id]; }
    std::map<int, Cue>& all() { return cues_; }

    // Starts the clip on the cue from its beginning (AudioCue::Start); false, with the clip
    // named in the log the first time, when the game has no sound of that name.
    bool Start(Cue& cue, const std::string& clip, bool loop, float volume, double length) {
        cue.Start(clip, loop, volume, length);
        if (!cue.playing && unknown_.insert(clip).second) {
            Log::Warning("Unknown sound: " + clip);
        }
        return cue.playing;
    }

    // Whether that changed it.
    bool SetMuted(bool muted) {
        if (muted == muted_) {
            return false;
        }
        muted_ = muted;
        return true;
    }
    bool muted() const { return muted_; }

  private:
    std::map<int, Cue> cues_;
    std::set<std::string, std::less<>> unknown_;
    int next_ = 1;
    bool muted_ = false;
};

}  // namespace fry
