/*
 * Turns a touch on the title screen into the start sound, at the player's effect volume, and a
 * change to the shop scene.
 */
#include "ui/StartScript.h"

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/SaveManager.h"
#include "ui/TransitionManager.h"

namespace fry {

void StartScript::Touched() {
    if (startAudio != nullptr) {
        startAudio->SetVolume(SaveManager::PlayerData().sfxVolume);
        startAudio->Play();
    }
    Application::KeepAwake(true);
    // ChangeScene ignores calls while a transition runs, so repeated touches start only one fade.
    if (TransitionManager* transitions = TransitionManager::instance) {
        transitions->ChangeScene(kShopScene, SceneTransition::fadeOutIn, Ease::OutQuart);
    } else {
        // Without the overlay the shop still opens, only without the fade.
        gameObject()->runtime().LoadScene(kShopScene);
    }
}

}  // namespace fry
