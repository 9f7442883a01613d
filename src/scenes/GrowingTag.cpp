/*
 * Keeps the measures the tag and its label had on waking and works out each new width from those,
 * not from the current ones, so repeated fits do not add up.
 */
#include "scenes/GrowingTag.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/BestFitText.h"

namespace fry {

void GrowingTag::Awake() {
    label_ = gameObject()->GetComponentInChildren<Text>();
    laidOutWidth_ = gameObject()->size.x;
    laidOutX_ = gameObject()->localPosition.x;
    if (label_ != nullptr) {
        labelLaidOutWidth_ = label_->gameObject()->size.x;
        // The size the label was laid out at, before a shrink to fit.
        const auto* fit = label_->gameObject()->GetComponent<BestFitText>();
        labelSize_ = fit != nullptr && fit->laidOutFontSize() > 0 ? fit->laidOutFontSize() : label_->fontSize;
    }
}

float GrowingTag::mostLabelWidth() const {
    return labelLaidOutWidth_ + std::max(0.0f, mostWidth - laidOutWidth_);
}

void GrowingTag::Update() {
    // The flag lets the first fit run even for an empty text, which equals the initial fitted_.
    if (label_ == nullptr || (done_ && label_->text == fitted_)) {
        return;
    }
    Fit();
}

void GrowingTag::Fit() {
    done_ = true;
    fitted_ = label_->text;
    const float needed = gameObject()->runtime().textMeasurer().Measure(fitted_, labelSize_).x;
    // With a tag of 160, a label of 120, a limit of 180 and a text of 150, the lack of 30 is cut
    // to 20. The inner max keeps the upper bound from falling below zero, which std::clamp does
    // not allow.
    grown_ = std::clamp(needed - labelLaidOutWidth_, 0.0f, std::max(0.0f, mostWidth - laidOutWidth_));
    gameObject()->size.x = laidOutWidth_ + grown_;
    gameObject()->localPosition.x = laidOutX_ - grown_ * 0.5f;
    label_->gameObject()->size.x = labelLaidOutWidth_ + grown_;
}

}  // namespace fry
