/*
 * Keeps one cue per source and logs what is asked of it, so that a test can read the calls back
 * and see whether a clip would still be sounding. Play lists a source in playing_, and Advance
 * moves the listed cues and drops those that have ended or been stopped.
 */
#include "engine/RecordingAudio.h"

#include <algorithm>

namespace fry {

int RecordingAudio::CreateSource() {
    return sources_.Create();
}

void RecordingAudio::DestroySource(int source) {
    // The list points into sources_, so the entry must go before the cue it points to.
    std::erase_if(playing_, [source](const auto& p) { return p.first == source; });
    sources_.Destroy(source);
}

void RecordingAudio::Play(int source, const std::string& clip, bool loop, float volume) {
    AudioCue& s = sources_.At(source);
    // A source already listed is not added again, or Advance would move its cue twice a frame and
    // the clip would end early.
    if (sources_.Start(s, clip, loop, volume, LengthOf(clip)) &&
        std::none_of(playing_.begin(), playing_.end(),
                     [source](const auto& p) { return p.first == source; })) {
        playing_.emplace_back(source, &s);
    }
    // Recorded whatever Start returned, with the volume the cue now holds rather than the
    // argument.
    calls_.push_back({Call::Op::Play, source, clip, s.volume});
}

void RecordingAudio::Stop(int source) {
    if (AudioCue* s = sources_.Find(source)) {
        s->playing = false;
        calls_.push_back({Call::Op::Stop, source, s->clip, s->volume});
    }
}

void RecordingAudio::SetVolume(int source, float volume) {
    AudioCue& s = sources_.At(source);
    // Compared after clamping, so setting an unchanged volume every frame adds nothing to the
    // record.
    if (const float kept = AudioCue::Clamp(volume); s.volume != kept) {
        s.volume = kept;
        calls_.push_back({Call::Op::Volume, source, s.clip, kept});
    }
}

bool RecordingAudio::IsPlaying(int source) const {
    const AudioCue* s = sources_.Find(source);
    return s != nullptr && s->playing;
}

void RecordingAudio::Rewind(int source) {
    AudioCue& s = sources_.At(source);
    s.position = 0.0;
    calls_.push_back({Call::Op::Rewind, source, s.clip, s.volume});
}

void RecordingAudio::Advance(double realSeconds) {
    // A source stopped since leaves the list; the cues are independent, so their order
    // does not matter.
    std::erase_if(playing_, [realSeconds](const auto& p) { return !p.second->Advance(realSeconds); });
}

const RecordingAudio::SourceState* RecordingAudio::State(int source) const {
    return sources_.Find(source);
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
