/*
 * Fills a message popup from its opening arguments and closes it through PopupManager. PopupStart
 * runs the base hook first, then sets terms and parameters on the Localize components that sit on
 * the text objects. A button's answer goes through Answer, which runs the action before it hides
 * the popup's own slot.
 */
#include "ui/MessagePopupScript.h"

#include <string>

#include "audio/EffectSoundManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/PopupManager.h"

namespace fry {

void MessagePopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    const std::vector<std::string>& args = myArgs;
    if (args.size() < 2) {
        // A caller's mistake; show what there is rather than fail.
        Log::Error("A message popup needs a title and a content term, got " + std::to_string(args.size()));
    }
    auto* title = nameText != nullptr ? nameText->gameObject()->GetComponent<Localize>() : nullptr;
    auto* content = contentText != nullptr ? contentText->gameObject()->GetComponent<Localize>() : nullptr;
    if (title != nullptr) {
        title->SetTerm(!args.empty() ? args[0] : std::string());
    }
    if (content == nullptr) {
        return;
    }
    content->SetTerm(args.size() > 1 ? args[1] : std::string());
    auto* params = contentText->gameObject()->GetComponent<LocalizationParams>();
    // Arguments from the third on become parameters: with {"title", "body", "5"}, i is 2 and
    // value0 becomes "5".
    for (std::size_t i = 2; i < args.size() && params != nullptr; ++i) {
        params->SetParameterValue("value" + std::to_string(i - 2), args[i]);
    }
    // Comes last, so that it runs with the term and the parameter values already in place.
    content->OnLocalize();
}

void MessagePopupScript::OnConfirmClicked() {
    Answer(confirmEvent);
}

void MessagePopupScript::Answer(const Action& action) {
    // A copy: the action may open this popup again, which replaces its actions.
    const Action answer = action;
    answer.Invoke();
    EffectSoundManager::PlayClick();
    HidePopup();
}

void MessagePopupScript::HidePopup() {
    if (PopupManager* manager = PopupManager::instance) {
        // The action run by Answer may have opened another popup, which moves targetIndex; without
        // this line that popup would be closed instead.
        manager->targetIndex = static_cast<int>(slot_);
        manager->HidePopup(true);
    }
}

}  // namespace fry
