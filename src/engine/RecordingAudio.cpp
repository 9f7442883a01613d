#include "engine/RecordingAudio.h"

#include <algorithm>

namespace fry {

int RecordingAudio::CreateSource() {
    const int id = next_++;
    sources_[id] = {};
    return id;
}

void RecordingAudio::DestroySource(int source) {
    sources_.erase(source);
}

void RecordingAudio::Play(int source, const std::string& clip, bool loop, float volume) {
    auto& s = sources_[source];
    s.clip = clip;
    s.loop = loop;
    s.volume = volume;
    s.playing = true;
    s.position = 0.0;
    calls_.push_back({Call::Op::Play, source, clip, volume});
}

void RecordingAudio::Stop(int source) {
    auto it = sources_.find(source);
    if (it != sources_.end()) {
        it->second.playing = false;
        calls_.push_back({Call::Op::Stop, source, it->second.clip, it->second.volume});
    }
}

void RecordingAudio::SetVolume(int source, float volume) {
    auto& s = sources_[source];
    if (s.volume != volume) {
        s.volume = volume;
        calls_.push_back({Call::Op::Volume, source, s.clip, volume});
    }
}

bool RecordingAudio::IsPlaying(int source) const {
    auto it = sources_.find(source);
    return it != sources_.end() && it->second.playing;
}

void RecordingAudio::Rewind(int source) {
    auto& s = sources_[source];
    s.position = 0.0;
    calls_.push_back({Call::Op::Rewind, source, s.clip, s.volume});
}

void RecordingAudio::Advance(double realSeconds) {
    for (auto& [id, s] : sources_) {
        if (!s.playing) {
            continue;
        }
        s.position += realSeconds;
        if (!s.loop && s.position >= LengthOf(s.clip)) {
            s.playing = false;
        }
    }
}

const RecordingAudio::SourceState* RecordingAudio::State(int source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : &it->second;
}

int RecordingAudio::PlayCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.op == Call::Op::Play && c.clip == clip;
    }));
}

double RecordingAudio::LengthOf(const std::string& clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? 1.0 : it->second;
}

}  // namespace fry
