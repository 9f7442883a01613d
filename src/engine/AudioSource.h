#pragma once

#include <string>

#include "engine/Component.h"

namespace fry {

// A sound source on an object, played through the runtime's audio backend.
class AudioSource : public Component {
  public:
    // The clip's name; the backend knows how to make its sound.
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const;
    // Back to the start of the clip without stopping it.
    void Rewind();
    int sourceId() const { return source_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void EnsureSource();

    float volume_ = 1.0f;
    int source_ = 0;
};

}  // namespace fry
