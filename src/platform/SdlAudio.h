#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/AudioCues.h"
#include "engine/IAudioBackend.h"
#include "platform/SdlSubsystem.h"
#include "platform/shared/SoundSynth.h"

namespace fry {

// Plays the game's sounds with SDL2_mixer: every source is a mixer channel of its own,
// every clip a chunk of SoundSynth's samples made at the device's rate. The long looping
// clips (music, ambience, sizzle) are made on a worker thread from the moment the device
// opens, so the first frame does not wait for them: a source asked to play one before it
// is ready counts as playing and starts sounding within a frame of the clip being done.
// The short clips are made the first time they are played. Without a sound device (no
// driver, no card) it keeps running silently: each source then counts as playing for its
// clip's length, as the game's timing expects.
class SdlAudio : public IAudioBackend {
  public:
    struct Options {
        int sampleRate = 44100;
        int bufferFrames = 1024;
    };

    SdlAudio();
    explicit SdlAudio(Options options);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    int CreateSource() override;
    void DestroySource(int source) override;
    void Play(int source, const std::string& clip, bool loop, float volume) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;
    void Rewind(int source) override;
    void Advance(double realSeconds) override;

    // Silences every source (the game is in the background) without changing their own
    // volumes; unmuted, they sound as before.
    void SetMuted(bool muted);
    bool muted() const { return sources_.muted(); }

    bool deviceOpen() const { return deviceOpen_; }
    int sampleRate() const { return rate_; }
    // The volume the source was given (0..1), and the mixer's 0..MIX_MAX_VOLUME for it
    // (-1 without a device or for an unknown source).
    float Volume(int source) const;
    int MixerVolume(int source) const;
    // The clip the source last played, "" if none.
    std::string ClipOf(int source) const;

  private:
    // `playing` is the mixer's once the clip sounds on a channel; without one, the cue's
    // own count of the clip's length.
    struct Source : AudioCue {
        int channel = -1;
        bool waiting = false;  // playing, its clip still being made
    };
    struct Chunk {
        std::vector<std::int16_t> pcm;  // the mixer plays straight from this buffer
        Mix_Chunk* chunk = nullptr;
    };

    // The clip's chunk; null with `waiting` set while the worker is still making it.
    Mix_Chunk* ChunkFor(const std::string& clip, bool& waiting);
    void Start(Source& s, Mix_Chunk* chunk);
    int TakeChannel();

    std::unique_ptr<SdlSubsystem> audio_;
    bool deviceOpen_ = false;
    int rate_ = 44100;
    int deviceChannels_ = 2;
    int mixerChannels_ = 0;
    int nextChannel_ = 0;  // channels from here on were never handed out
    std::vector<int> freeChannels_;
    AudioCues<Source> sources_;
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> chunks_;
    std::map<std::string, std::future<std::optional<SoundSynth::Clip>>, std::less<>> making_;
};

}  // namespace fry
