/*
 * Keeps its own record of each source and lets the page play what that record says. Play, Stop,
 * SetVolume and Rewind change the record first or alongside the page, Sound decides whether the
 * page is to hear a source, and MakeClip sees that the clip has been handed over before it is
 * played. Advance drives the rest: it makes a slice of the pending loops, moves the clocks and,
 * when the page begins to run, sounds whatever is still playing.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "platform/web/Page.h"

namespace fry {
namespace {
// How long of each frame goes to making the long loops.
constexpr double kMakeMillisecondsPerFrame = 4.0;
}  // namespace

WebAudio::WebAudio() : rate_(fry_audio_open()) {
    if (rate_ < SoundSynth::kMinSampleRate || rate_ > SoundSynth::kMaxSampleRate) {
        if (rate_ != 0) {
            Log::Warning("The browser's sound runs at " + std::to_string(rate_) +
                         " Hz; the game plays silently");
        }
        // Zero stands for silence from here on: MakeClip refuses, and Advance never counts the
        // page as running. Leaving before the loop also keeps toMake_ empty, so MakeSome is never
        // called with no front element.
        rate_ = 0;
        return;
    }
    for (const std::string& name : SoundSynth::ClipNames()) {
        if (SoundSynth::Loops(name)) {
            toMake_.push_back(name);
        }
    }
}

bool WebAudio::MakeClip(const std::string& clip) {
    if (rate_ == 0) {
        return false;
    }
    if (made_.count(clip) != 0) {
        return true;
    }
    if (making_ && toMake_.front() == clip) {
        // Wanted now: the rest of it at once.
        making_->Step(std::numeric_limits<double>::infinity());
        const auto made = making_->Take();
        making_.reset();
        return Keep(clip, made);
    }
    return Keep(clip, SoundSynth::Make(clip, rate_));
}

void WebAudio::MakeSome(double milliseconds) {
    if (!making_) {
        making_.emplace(toMake_.front(), rate_);
    }
    if (making_->Step(milliseconds)) {
        const auto made = making_->Take();
        making_.reset();
        Keep(std::string(toMake_.front()), made);
    }
}

// The name comes by value because the erase below shifts the elements of toMake_, which a
// reference to its front would not survive.
bool WebAudio::Keep(std::string name, const std::optional<SoundSynth::Clip>& made) {
    if (!made) {
        return false;
    }
    fry_audio_clip(name.c_str(), made->samples.data(), static_cast<int>(made->samples.size()), rate_);
    made_.insert(name);
    toMake_.erase(std::remove(toMake_.begin(), toMake_.end(), name), toMake_.end());
    return true;
}

int WebAudio::CreateSource() {
    return sources_.Create();
}

void WebAudio::DestroySource(int source) {
    if (sources_.Destroy(source)) {
        fry_audio_stop(source);
    }
}

void WebAudio::Sound(int id, Source& s) {
    // MakeClip stands last so that a clip is made only if it would be heard now. A one-shot at 0.4
    // of 1.0 seconds starts at 0.4; one at 1.0 stays silent.
    s.sounding = running_ && s.playing && (s.loop || s.position < s.length) && MakeClip(s.clip);
    if (s.sounding) {
        fry_audio_play(id, s.clip.c_str(), s.loop ? 1 : 0, s.volume, s.position);
    }
}

void WebAudio::Play(int source, const std::string& clip, bool loop, float volume) {
    Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    // The old sound is stopped first, since Sound sends no stop when the new clip cannot be heard.
    if (s->sounding) {
        fry_audio_stop(source);
        s->sounding = false;
    }
    if (sources_.Start(*s, clip, loop, volume, SoundSynth::Length(clip))) {
        Sound(source, *s);
    }
}

void WebAudio::Stop(int source) {
    Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    if (s->sounding) {
        fry_audio_stop(source);
    }
    s->playing = false;
    s->sounding = false;
}

void WebAudio::SetVolume(int source, float volume) {
    Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    s->volume = AudioCue::Clamp(volume);
    if (s->sounding) {
        fry_audio_volume(source, s->volume);
    }
}

bool WebAudio::IsPlaying(int source) const {
    const Source* s = sources_.Find(source);
    return s != nullptr && s->playing;
}

void WebAudio::Rewind(int source) {
    Source* s = sources_.Find(source);
    if (s == nullptr || !s->playing) {
        return;
    }
    s->position = 0.0;
    if (s->sounding) {
        Sound(source, *s);
    }
}

void WebAudio::Advance(double realSeconds) {
    ++frames_;
    if (frames_ > 1 && !toMake_.empty()) {
        MakeSome(kMakeMillisecondsPerFrame);
    }
    // The clocks move before the running check, so a source started below includes this frame's
    // time.
    for (auto& [id, s] : sources_.all()) {
        if (!s.Advance(realSeconds)) {
            s.sounding = false;
        }
    }
    const bool running = rate_ != 0 && fry_audio_running() != 0;
    if (running && !running_) {
        // The page may sound now (the first touch, or back from hidden): what plays starts
        // where it has got to.
        running_ = true;
        // Sound tests running_, so the flag has to be set before this loop.
        for (auto& [id, s] : sources_.all()) {
            Sound(id, s);
        }
    }
    running_ = running;
}

void WebAudio::SetMuted(bool muted) {
    if (sources_.SetMuted(muted)) {
        fry_audio_mute(muted ? 1 : 0);
    }
}

}  // namespace fry
