/*
 * Plays cue clips and ramps the sizzle volume through audio sources addressed by their position on
 * one object. Awake claims the static instance and collects the sources; the cue and fade methods
 * reach them through SourceAt and do nothing when the position is missing. Both fades share one
 * coroutine handle, so starting either stops the one still running.
 */
#include "audio/EffectSoundManager.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/SaveManager.h"

namespace fry {

void EffectSoundManager::Awake() {
    Runtime::RegisterStaticReset(&EffectSoundManager::ResetStatics);
    if (instance != nullptr && instance != this) {
        gameObject()->runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    myAudios.clear();
    // The order of the components fixes the positions that the k...Source constants refer to, so
    // adding or moving an AudioSource on the object shifts them.
    for (const auto& c : gameObject()->components()) {
        if (auto* source = dynamic_cast<AudioSource*>(c.get())) {
            myAudios.push_back(source);
        }
    }
    // The saved volumes hold from the first sound on, not only once a slider has moved.
    AdjustAudios();
    gameObject()->runtime().DontDestroyOnLoad(gameObject());
}

void EffectSoundManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void EffectSoundManager::ResetStatics() {
    instance = nullptr;
}

AudioSource* EffectSoundManager::SourceAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= myAudios.size()) {
        return nullptr;
    }
    return myAudios[static_cast<std::size_t>(position)];
}

void EffectSoundManager::AdjustAudios() {
    const MainSave& record = SaveManager::PlayerData();
    const float bgm = record.bgmVolume;
    const float sfx = record.sfxVolume;
    // Position 2 matches no branch, so a running fade is not overwritten. With a music volume of
    // 0.8, source 0 gets 0.8 and source 1 gets 0.2.
    for (std::size_t i = 0; i < myAudios.size(); ++i) {
        if (i == 0) {
            myAudios[i]->SetVolume(bgm);
        } else if (i == 1) {
            myAudios[i]->SetVolume(bgm * 0.25f);
        } else if (i >= 3) {
            myAudios[i]->SetVolume(sfx);
        }
    }
}

// The volume stays where the stopped fade left it, and the next fade starts from there without a
// jump.
void EffectSoundManager::StopFade() {
    if (fryingFadeCoroutine) {
        StopRoutine(fryingFadeCoroutine);
        fryingFadeCoroutine = {};
    }
}

void EffectSoundManager::StartFryingSound() {
    StopFade();
    if (AudioSource* sizzle = SourceAt(kSizzleSource)) {
        const float sfx = SaveManager::PlayerData().sfxVolume;
        // The target is fixed when the fade starts: an effect volume of 0.5 gives 0.1, and a later
        // change of the setting does not reach this fade.
        fryingFadeCoroutine = StartRoutine(FadeIn(sizzle, kFadeFrames, sfx * kFryingShare));
    }
}

void EffectSoundManager::StopFryingSound() {
    StopFade();
    if (AudioSource* sizzle = SourceAt(kSizzleSource)) {
        const float sfx = SaveManager::PlayerData().sfxVolume;
        fryingFadeCoroutine = StartRoutine(FadeOut(sizzle, kFadeFrames, sfx));
    }
}

Routine EffectSoundManager::FadeIn(AudioSource* targetSource, int frame, float maxVolume) {
    // A single frame would divide by zero below, and with none the loop would never set the
    // target.
    if (frame < 2) {
        targetSource->SetVolume(maxVolume);
        co_return;
    }
    const float start = targetSource->volume();
    for (int i = 0; i < frame; ++i) {
        // Runs from 0 to exactly 1: with 30 frames the last step is 29 / 29. The first step leaves
        // the volume as it was.
        const float t = static_cast<float>(i) / static_cast<float>(frame - 1);
        targetSource->SetVolume(start + t * (maxVolume - start));
        co_await NextFrame();
    }
}

Routine EffectSoundManager::FadeOut(AudioSource* targetSource, int frame, float /*maxVolume*/) {
    if (frame < 2) {
        targetSource->SetVolume(0.0f);
        co_return;
    }
    const float start = targetSource->volume();
    for (int i = 0; i < frame; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frame - 1);
        // Scales the volume found at the start, so a fade-in cut off at 0.06 falls from 0.06 to 0.
        targetSource->SetVolume((1.0f - t) * start);
        co_await NextFrame();
    }
}

void EffectSoundManager::PlayCue(int clipIndex) {
    AudioSource* cue = SourceAt(kCueSource);
    // A negative index becomes a huge unsigned value in the cast and is refused by the same test.
    if (cue == nullptr || static_cast<std::size_t>(clipIndex) >= sources.size()) {
        return;
    }
    // A new clip on the shared source replaces whatever cue was playing there.
    cue->clip = sources[static_cast<std::size_t>(clipIndex)];
    cue->Play();
}

void EffectSoundManager::PurchaseChickenSound() {
    AudioSource* reward = SourceAt(kQuestRewardSource);
    if (reward == nullptr) {
        return;
    }
    // A cue still playing is only rewound, with its clip left in place. It has its own source, so
    // the cues from PlayCue do not cut it off.
    if (reward->isPlaying()) {
        reward->Rewind();
        return;
    }
    if (static_cast<std::size_t>(kQuestRewardClip) < sources.size()) {
        reward->clip = sources[kQuestRewardClip];
        reward->Play();
    }
}

void EffectSoundManager::EndOfMonthSound() {
    // Play starts the clip from its beginning, which is the rewind.
    PlayCue(kPurchaseClip);
}

void EffectSoundManager::ChangingOilSound() {
    PlayCue(kChangingOilClip);
}

void EffectSoundManager::ResearchSound() {
    PlayCue(kResearchClip);
}

void EffectSoundManager::ClickSound() {
    PlayCue(kClickClip);
}

void EffectSoundManager::DateChangeSound() {
    PlayCue(kDateChangeClip);
}

void EffectSoundManager::PlayClick() {
    if (instance != nullptr) {
        instance->ClickSound();
    }
}

void EffectSoundManager::PlayEndOfMonth() {
    if (instance != nullptr) {
        instance->EndOfMonthSound();
    }
}

}  // namespace fry
