#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioCues.h"
#include "engine/IAudioBackend.h"
#include "platform/shared/SoundSynth.h"

namespace fry {

// Plays the game's sounds through WebAudio: SoundSynth's clips, made at the context's
// sample rate, as buffers of the page. Browsers let a page sound only after the player
// first touches it or presses a key; until then, and without WebAudio at all, each
// source counts as playing for its clip's length (as the game's timing expects), and the
// looping ones start sounding at the right place once the page may play. The long looping
// clips are made a few milliseconds of each frame from the second frame on, one after the
// other, so that no frame waits long for them (one the page must sound before it is done is
// finished at once); the short ones the first time they play.
class WebAudio : public IAudioBackend {
  public:
    WebAudio();

    int CreateSource() override;
    void DestroySource(int source) override;
    void Play(int source, const std::string& clip, bool loop, float volume) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;
    void Rewind(int source) override;
    void Advance(double realSeconds) override;

    // Silences the page (a hidden page) or lets it sound again.
    void SetMuted(bool muted);
    int sampleRate() const { return rate_; }

  private:
    struct Source : AudioCue {
        bool sounding = false;  // the page is playing it
    };

    bool MakeClip(const std::string& clip);
    // Goes on with the long loop being made, for about that many milliseconds.
    void MakeSome(double milliseconds);
    // Hands a clip that was made to the page.
    bool Keep(std::string name, const std::optional<SoundSynth::Clip>& made);
    void Sound(int id, Source& s);

    int rate_ = 0;
    bool running_ = false;
    long frames_ = 0;
    AudioCues<Source> sources_;
    std::set<std::string, std::less<>> made_;
    std::vector<std::string> toMake_;
    std::optional<SoundSynth::Maker> making_;  // of toMake_.front()
};

}  // namespace fry
