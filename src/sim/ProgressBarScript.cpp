/*
 * Draws progress on two horizontal bars by rescaling their fill objects, one for the player's
 * batch and one for the employees'. Start publishes the component through the static instance,
 * which is how the day's settlement reaches it. The employee bar is switched on by the first
 * progress reported for it.
 */
#include "sim/ProgressBarScript.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "state/SaveManager.h"

namespace fry {
namespace {
// A state of 1.3 is cut to 1 and draws a full bar; a null fill is skipped.
void SetFill(GameObject* fill, double state) {
    if (fill != nullptr) {
        fill->localScale = Vec3(static_cast<float>(std::min(1.0, state)), 1.0f, fill->localScale.z);
    }
}
}  // namespace

void ProgressBarScript::Start() {
    Runtime::RegisterStaticReset(&ProgressBarScript::ResetStatics);
    instance = this;
    SetProgressBar(0.0);
}

void ProgressBarScript::OnDestroy() {
    // Destroying an older component must not unregister the one that replaced it.
    if (instance == this) {
        instance = nullptr;
    }
}

void ProgressBarScript::ResetStatics() {
    instance = nullptr;
}

void ProgressBarScript::SetProgressBar(double state) {
    SetFill(progressBarImage, state);
}

void ProgressBarScript::SetEmployeeProgressBar(double state) {
    // The head count is written when the bar is shown, not at each report, so a count that changes
    // while the bar is up appears after the next ShowEmployeeProgressBar.
    if (!isEmployeeProgressBarShow) {
        ShowEmployeeProgressBar();
    }
    SetFill(employeeProgressBarImage, state);
}

void ProgressBarScript::ShowEmployeeProgressBar() {
    if (employeeProgressBar != nullptr) {
        employeeProgressBar->SetActive(true);
    }
    SetFill(employeeProgressBarImage, 0.0);
    if (employeeText != nullptr) {
        employeeText->text = std::to_string(SaveManager::PlayerData().employeeCount.Get());
    }
    isEmployeeProgressBarShow = true;
}

void ProgressBarScript::HideEmployeeProgressBar() {
    if (employeeProgressBar != nullptr) {
        employeeProgressBar->SetActive(false);
    }
    isEmployeeProgressBarShow = false;
}

void ProgressBarScript::SetPosition(Vec3 world) {
    gameObject()->SetPosition(world);
}

}  // namespace fry
