/*
 * A null text is skipped, so callers need no check.
 */
#include "engine/PanelText.h"

#include "engine/Text.h"

namespace fry {

void PanelText::Show(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

}  // namespace fry
