#include "engine/Localize.h"

#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/Text.h"

namespace fry {

void Localize::SetTerm(const std::string& term) {
    term_ = term;
    OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty()) {
        return;
    }
    Text* text = GetComponent<Text>();
    if (text == nullptr) {
        return;
    }
    std::string translated = Localization::Translate(term_);
    if (auto* params = GetComponent<LocalizationParams>()) {
        translated = Localization::ApplyParameters(std::move(translated), params->values());
    }
    text->text = std::move(translated);
}

void Localize::OnEnable() {
    Localization::Register(this);
    OnLocalize();
}

void Localize::OnDisable() {
    Localization::Unregister(this);
}

}  // namespace fry
