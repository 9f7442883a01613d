/*
 * Play records a cue in sources_ and, if the source has a channel, gets the clip's chunk and
 * starts it in the mixer. Advance completes the starts that had to wait for a worker and moves on
 * the sources without a channel, so it must be called regularly. A finished clip moves from
 * making_ to chunks_ and stays there until destruction, because channels play from its memory.
 * Workers touch none of these members: they only make samples, which the calling thread collects.
 */
#include "platform/SdlAudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Log.h"

namespace fry {
namespace {
int MixerLevel(float volume) {
    return static_cast<int>(std::lround(AudioCue::Clamp(volume) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio() : SdlAudio(Options{}) {}

SdlAudio::SdlAudio(Options options) {
    rate_ = std::clamp(options.sampleRate, SoundSynth::kMinSampleRate, SoundSynth::kMaxSampleRate);
    audio_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    // This return and the two below leave deviceOpen_ false, so TakeChannel gives out no channel
    // and the object stays usable without sound.
    if (!audio_->ok()) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    // No changes allowed: SDL converts to the device, so the chunks' format is known.
    if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 2, std::clamp(options.bufferFrames, 256, 8192), nullptr,
                            0) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        return;
    }
    Uint16 format = 0;
    int rate = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
        Log::Warning("No sound: the mixer opened in an unexpected format");
        Mix_CloseAudio();
        return;
    }
    // The rate must be settled before any clip is made: raw samples are loaded as they are, so
    // another rate would change their pitch and length.
    rate_ = std::clamp(rate, SoundSynth::kMinSampleRate, SoundSynth::kMaxSampleRate);
    deviceChannels_ = channels;
    deviceOpen_ = true;
    mixerChannels_ = Mix_AllocateChannels(16);
    for (const std::string& name : SoundSynth::ClipNames()) {
        if (SoundSynth::Loops(name)) {
            // The lambda copies the name and the rate, so the worker reads nothing of this object.
            const int clipRate = rate_;
            making_.emplace(name, std::async(std::launch::async,
                                             [name, clipRate] { return SoundSynth::Make(name, clipRate); }));
        }
    }
}

SdlAudio::~SdlAudio() {
    // Channels are halted before their chunks are freed, and the mixer closes before audio_ is
    // released. The futures still in making_ come from std::async, so destroying them waits for
    // their workers.
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_) {
            Mix_FreeChunk(c->chunk);
        }
        Mix_CloseAudio();
    }
}

// Reuses a released channel first, then takes the next unused one, doubling the mixer's channels
// when they run out: 16, 32, 64. Returns -1 without a device or when the mixer does not grow.
int SdlAudio::TakeChannel() {
    if (!deviceOpen_) {
        return -1;
    }
    if (!freeChannels_.empty()) {
        const int ch = freeChannels_.back();
        freeChannels_.pop_back();
        return ch;
    }
    if (nextChannel_ >= mixerChannels_) {
        mixerChannels_ = Mix_AllocateChannels(std::max(16, mixerChannels_ * 2));
    }
    return nextChannel_ < mixerChannels_ ? nextChannel_++ : -1;
}

// The channel belongs to the source until DestroySource, so sources never cut each other off.
int SdlAudio::CreateSource() {
    const int id = sources_.Create();
    sources_.Find(id)->channel = TakeChannel();
    return id;
}

void SdlAudio::DestroySource(int source) {
    const Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    // Halted before it is listed as free, or the next source would take over a channel that still
    // sounds.
    if (s->channel >= 0) {
        Mix_HaltChannel(s->channel);
        freeChannels_.push_back(s->channel);
    }
    sources_.Destroy(source);
}

// Looks among the finished chunks, then among the clips being made, and otherwise makes the clip
// at once on the calling thread. Null with `waiting` false means that the clip could not be made
// or loaded.
Mix_Chunk* SdlAudio::ChunkFor(const std::string& clip, bool& waiting) {
    waiting = false;
    if (auto it = chunks_.find(clip); it != chunks_.end()) {
        return it->second->chunk;
    }
    std::optional<SoundSynth::Clip> made;
    if (auto it = making_.find(clip); it != making_.end()) {
        // A wait of zero only polls, so the frame does not block on the worker.
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            waiting = true;
            return nullptr;
        }
        // get() can be called once on a future, so its entry is erased; later calls find the chunk
        // in chunks_.
        made = it->second.get();
        making_.erase(it);
    } else {
        made = SoundSynth::Make(clip, rate_);
    }
    if (!made) {
        return nullptr;
    }
    auto c = std::make_unique<Chunk>();
    // The clip is mono; the device may have more channels, each gets the same sample.
    c->pcm.reserve(made->samples.size() * static_cast<std::size_t>(deviceChannels_));
    // Samples are interleaved: on two channels 5, 7 becomes 5, 5, 7, 7.
    for (std::int16_t v : made->samples) {
        c->pcm.insert(c->pcm.end(), static_cast<std::size_t>(deviceChannels_), v);
    }
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                                 static_cast<Uint32>(c->pcm.size() * sizeof(std::int16_t)));
    if (c->chunk == nullptr) {
        Log::Error("Cannot load the sound " + clip + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c->chunk;
    chunks_.emplace(clip, std::move(c));
    return chunk;
}

void SdlAudio::Play(int source, const std::string& clip, bool loop, float volume) {
    Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    // The old sound stops even if the new clip has to wait; otherwise it would go on sounding
    // until then.
    if (s->channel >= 0) {
        Mix_HaltChannel(s->channel);
    }
    s->waiting = false;
    if (!sources_.Start(*s, clip, loop, volume, SoundSynth::Length(clip))) {
        return;
    }
    if (s->channel < 0) {
        return;  // silent: counted by Advance
    }
    Mix_Volume(s->channel, MixerLevel(s->volume));
    bool waiting = false;
    Mix_Chunk* chunk = ChunkFor(clip, waiting);
    s->waiting = waiting;
    if (!waiting) {
        Start(*s, chunk);
    }
}

// Needs a source with a channel, which both callers ensure. A null chunk or a refusal by the mixer
// clears `playing`, so nobody waits for a sound that never began.
void SdlAudio::Start(Source& s, Mix_Chunk* chunk) {
    if (chunk == nullptr) {
        s.playing = false;
        return;
    }
    Mix_Volume(s.channel, MixerLevel(s.volume));
    // The mixer takes the number of extra rounds: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(s.channel, chunk, s.loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play the sound " + s.clip + ": " + Mix_GetError());
        s.playing = false;
    }
}

void SdlAudio::SetMuted(bool muted) {
    // The master volume works on top of the channels' volumes, so these need no saving or
    // restoring.
    if (sources_.SetMuted(muted) && deviceOpen_) {
        Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    }
}

void SdlAudio::Stop(int source) {
    if (Source* s = sources_.Find(source)) {
        if (s->channel >= 0) {
            Mix_HaltChannel(s->channel);
        }
        s->playing = false;
        s->waiting = false;
    }
}

void SdlAudio::SetVolume(int source, float volume) {
    if (Source* s = sources_.Find(source)) {
        s->volume = AudioCue::Clamp(volume);
        if (s->channel >= 0) {
            Mix_Volume(s->channel, MixerLevel(s->volume));
        }
    }
}

bool SdlAudio::IsPlaying(int source) const {
    const Source* s = sources_.Find(source);
    if (s == nullptr || !s->playing) {
        return false;
    }
    // The mixer knows about a sound only once its chunk was started. Until then, or without a
    // channel, the cue's own flag is the answer.
    return s->channel >= 0 && !s->waiting ? Mix_Playing(s->channel) != 0 : true;
}

void SdlAudio::Rewind(int source) {
    Source* s = sources_.Find(source);
    if (s == nullptr) {
        return;
    }
    s->position = 0.0;
    // A waiting clip will start at its beginning anyway, and a sound that has ended is not
    // revived.
    if (s->channel >= 0 && s->playing && !s->waiting && Mix_Playing(s->channel) != 0) {
        // The mixer cannot seek a channel: starting the same chunk again on it is the rewind.
        bool waiting = false;
        if (Mix_Chunk* chunk = ChunkFor(s->clip, waiting)) {
            Mix_PlayChannel(s->channel, chunk, s->loop ? -1 : 0);
        }
    }
}

void SdlAudio::Advance(double realSeconds) {
    // Sources waiting for a clip start as soon as the worker has made it.
    for (auto& [id, s] : sources_.all()) {
        // Several sources may wait for one clip: the first takes it from the worker and the others
        // find it in chunks_ during the same pass.
        if (s.waiting) {
            bool waiting = false;
            Mix_Chunk* chunk = ChunkFor(s.clip, waiting);
            if (!waiting) {
                s.waiting = false;
                Start(s, chunk);
            }
        }
    }
    // Without a channel nothing is heard: the cue counts its clip's length itself.
    for (auto& [id, s] : sources_.all()) {
        if (s.channel < 0) {
            s.Advance(realSeconds);
        }
    }
}

float SdlAudio::Volume(int source) const {
    const Source* s = sources_.Find(source);
    return s != nullptr ? s->volume : 0.0f;
}

int SdlAudio::MixerVolume(int source) const {
    const Source* s = sources_.Find(source);
    // Passing -1 asks for the channel's volume without changing it.
    return s != nullptr && s->channel >= 0 ? Mix_Volume(s->channel, -1) : -1;
}

std::string SdlAudio::ClipOf(int source) const {
    const Source* s = sources_.Find(source);
    return s != nullptr ? s->clip : std::string();
}

}  // namespace fry
