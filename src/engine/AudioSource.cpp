/*
 * Drives one backend source through an id that is created on first need and kept until OnDestroy.
 * Id 0 means none yet, so calls that act on the source run EnsureSource first and also work before
 * Awake.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/IAudioBackend.h"
#include "engine/Runtime.h"

namespace fry {

void AudioSource::EnsureSource() {
    if (source_ == 0) {
        source_ = gameObject()->runtime().audio().CreateSource();
    }
}

void AudioSource::Awake() {
    EnsureSource();
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    if (source_ != 0) {
        gameObject()->runtime().audio().DestroySource(source_);
        // Back to 0, so a later call creates a new source instead of using the destroyed id.
        source_ = 0;
    }
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    EnsureSource();
    gameObject()->runtime().audio().SetVolume(source_, volume_);
}

void AudioSource::Play() {
    EnsureSource();
    gameObject()->runtime().audio().Play(source_, clip, loop, volume_);
}

void AudioSource::Stop() {
    EnsureSource();
    gameObject()->runtime().audio().Stop(source_);
}

bool AudioSource::isPlaying() const {
    // Asking creates no source.
    return source_ != 0 && gameObject()->runtime().audio().IsPlaying(source_);
}

void AudioSource::Rewind() {
    EnsureSource();
    gameObject()->runtime().audio().Rewind(source_);
}

}  // namespace fry
