/*
 * Compares the current language with the last one shown on every update and swaps the buttons'
 * pictures only when it has changed.
 */
#include "scenes/LanguageChoiceLook.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "scenes/PanelKit.h"

namespace fry {

void LanguageChoiceLook::Update() {
    const std::string& current = Localization::CurrentLanguage();
    if (current == shown_) {
        return;
    }
    // Buttons added to the list after this point keep their picture until the language changes
    // again.
    shown_ = current;
    for (const auto& [button, language] : buttons) {
        if (button != nullptr && button->targetGraphic != nullptr) {
            button->targetGraphic->sprite = Resources::LoadSprite(
                language == current ? PanelKit::kButtonEnabled : PanelKit::kButtonDisabled);
        }
    }
}

}  // namespace fry
