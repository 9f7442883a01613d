/*
 * Keeps the Text of an object in step with its term: enabling registers it for refreshes and
 * translates at once, disabling ends them.
 */
#include "engine/Localize.h"

#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/Text.h"

namespace fry {
namespace {
const std::map<std::string, std::string> kNoParameters;
}  // namespace

void Localize::SetTerm(const std::string& term) {
    term_ = term;
    OnLocalize();
}

void Localize::OnLocalize() {
    // Without a term the Text keeps what it holds instead of being blanked.
    if (term_.empty()) {
        return;
    }
    Text* text = GetComponent<Text>();
    if (text == nullptr) {
        return;
    }
    const auto* params = GetComponent<LocalizationParams>();
    text->text = Localization::Localized(term_, params != nullptr ? params->values() : kNoParameters);
}

void Localize::OnEnable() {
    Localization::Register(this);
    OnLocalize();
}

void Localize::OnDisable() {
    Localization::Unregister(this);
}

}  // namespace fry
