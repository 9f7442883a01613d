/*
 * Keeps one music object alive across scenes and applies the saved volume to its two sources.
 * Start claims the static instance, or destroys its own object when another holds it; OnDestroy
 * and the registered reset give the claim up.
 */
#include "audio/BGMManager.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/SaveManager.h"

namespace fry {

void BGMManager::Start() {
    Runtime::RegisterStaticReset(&BGMManager::ResetStatics);
    if (instance != nullptr && instance != this) {
        gameObject()->runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->runtime().DontDestroyOnLoad(gameObject());
    if (bgmSrc != nullptr) {
        bgmSrc->Play();
    }
    if (ambSrc != nullptr) {
        ambSrc->Play();
    }
    AdjustBGM();
}

void BGMManager::AdjustBGM() {
    const float volume = SaveManager::PlayerData().bgmVolume;
    if (bgmSrc != nullptr) {
        bgmSrc->SetVolume(volume);
    }
    if (ambSrc != nullptr) {
        ambSrc->SetVolume(volume * kAmbienceShare);
    }
}

void BGMManager::OnDestroy() {
    // A destroyed copy must not clear the pointer to the one that stays.
    if (instance == this) {
        instance = nullptr;
    }
}

void BGMManager::ResetStatics() {
    instance = nullptr;
}

}  // namespace fry
