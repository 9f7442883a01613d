#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioCues.h"
#include "engine/IAudioBackend.h"

namespace fry {

// The audio backend of tests and the simulator: plays nothing and records every call.
// A clip that does not loop counts as playing for its length (default 1 s, settable), as
// AudioCues keeps it for every backend. Only the cues that play are moved on each frame:
// most frames of a shop day play nothing new.
class RecordingAudio : public IAudioBackend {
  public:
    struct Call {
        enum class Op { Play, Stop, Volume, Rewind };
        Op op;
        int source;
        std::string clip;
        float volume;
    };
    using SourceState = AudioCue;

    int CreateSource() override;
    void DestroySource(int source) override;
    void Play(int source, const std::string& clip, bool loop, float volume) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;
    void Rewind(int source) override;
    void Advance(double realSeconds) override;

    void SetClipLength(const std::string& clip, double seconds) { lengths_[clip] = seconds; }
    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const SourceState* State(int source) const;
    // How often a clip was started (Play), on any source.
    int PlayCount(const std::string& clip) const;

  private:
    double LengthOf(const std::string& clip) const;

    AudioCues<AudioCue> sources_;
    // The sources whose cue played when last looked at, each once (the map keeps a cue in
    // place until its source is destroyed).
    std::vector<std::pair<int, AudioCue*>> playing_;
    std::map<std::string, double> lengths_;
    std::vector<Call> calls_;
};

}  // namespace fry
