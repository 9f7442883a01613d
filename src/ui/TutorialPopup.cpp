/*
 * Pages through the tutorial with one button. Each opening goes back to page 0, and
 * UpdateTutorials redraws picture, text and page count from tutorialIndex, which the presses move
 * forward. Awake has to store the button's first label before a press replaces it.
 */
#include "ui/TutorialPopup.h"

#include "audio/EffectSoundManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Text.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {
Localize* LabelOf(Button* button) {
    if (button == nullptr) {
        return nullptr;
    }
    if (auto* l = button->gameObject()->GetComponent<Localize>()) {
        return l;
    }
    return button->gameObject()->GetComponentInChildren<Localize>(true);
}
}  // namespace

void TutorialPopup::Awake() {
    if (Localize* label = LabelOf(nextButton)) {
        nextLabelTerm_ = label->term();
    }
}

void TutorialPopup::SetNextLabel(const std::string& term) {
    if (Localize* label = LabelOf(nextButton); label != nullptr && !term.empty()) {
        label->SetTerm(term);
    }
}

void TutorialPopup::Popup() {
    if (PopupManager* manager = PopupManager::instance) {
        manager->PopupWithPause(objectIndex::tutorialPopup, {}, true, Action(), Action());
    }
}

void TutorialPopup::PopupStart() {
    PopupObjectParent::PopupStart();
    tutorialIndex = 0;
    SetNextLabel(nextLabelTerm_);
    UpdateTutorials();
}

void TutorialPopup::UpdateTutorials() {
    // An index outside images leaves the earlier picture up, while the text and the page count
    // still change.
    if (targetImage != nullptr && tutorialIndex >= 0 &&
        static_cast<std::size_t>(tutorialIndex) < images.size()) {
        targetImage->sprite = images[static_cast<std::size_t>(tutorialIndex)];
    }
    if (targetText != nullptr) {
        if (auto* l = targetText->gameObject()->GetComponent<Localize>()) {
            l->SetTerm("tutorial" + std::to_string(tutorialIndex));
        }
    }
    if (headText != nullptr) {
        if (auto* params = headText->gameObject()->GetComponent<LocalizationParams>()) {
            // Pages count from 0 but are shown from 1: with tutorialMax 10, page 0 reads ( 1 / 11
            // ).
            params->SetParameterValue("pages", "( " + std::to_string(tutorialIndex + 1) + " / " +
                                                   std::to_string(tutorialMax + 1) + " )");
        }
    }
}

void TutorialPopup::CallNextTutorialImage() {
    EffectSoundManager::PlayClick();
    // With tutorialMax 10, presses on pages 0 to 8 just turn the page, the press on page 9 shows
    // page 10 and relabels the button, and the press on page 10 closes.
    if (tutorialIndex < tutorialMax - 1) {
        ++tutorialIndex;
        UpdateTutorials();
    } else if (tutorialIndex == tutorialMax - 1) {
        ++tutorialIndex;
        UpdateTutorials();
        SetNextLabel("exit");
    } else {
        HidePopup();
    }
}

void TutorialPopup::HidePopup() {
    EffectSoundManager::PlayClick();
    PopupManager* manager = PopupManager::instance;
    if (manager == nullptr) {
        return;
    }
    if (!SaveManager::PlayerData().isChickenBuy) {
        manager->PopupWithPause(objectIndex::newChickenPopup, {}, true, Action(), Action());
    }
    // Set right before the close, after the purchase popup may have been opened, so that the slot
    // named is this popup's own.
    manager->targetIndex = static_cast<int>(objectIndex::tutorialPopup);
    manager->HidePopup(true);
}

}  // namespace fry
