#pragma once

#include <string>

namespace fry {

// Plays clips on sources. Clips are named; the backend knows how to make their sound.
class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;
    virtual int CreateSource() = 0;
    virtual void DestroySource(int source) = 0;
    // Starts the clip from its beginning.
    virtual void Play(int source, const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetVolume(int source, float volume) = 0;
    virtual bool IsPlaying(int source) const = 0;
    // Moves the playing position back to the start without stopping.
    virtual void Rewind(int source) = 0;
    // Called once per frame with the real time that passed.
    virtual void Advance(double realSeconds) = 0;
};

}  // namespace fry
