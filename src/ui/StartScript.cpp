#include "ui/StartScript.h"

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "state/SaveManager.h"
#include "ui/TransitionManager.h"

namespace fry {

void StartScript::Touched() {
    if (startAudio != nullptr) {
        startAudio->SetVolume(SaveManager::PlayerData().sfxVolume);
        startAudio->Play();
    }
    Application::KeepAwake(true);
    if (TransitionManager* transitions = TransitionManager::instance) {
        transitions->ChangeScene(kShopScene, SceneTransition::fadeOutIn, Ease::OutQuart);
    }
}

}  // namespace fry
