#include "scenes/GrowingLabel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/BestFitText.h"

namespace fry {

void GrowingLabel::Awake() {
    text_ = GetComponent<Text>();
    laidOutWidth_ = gameObject()->size.x;
    laidOutX_ = gameObject()->localPosition.x;
    if (text_ != nullptr) {
        // The size the text was laid out at, before a shrink to fit.
        const auto* fit = GetComponent<BestFitText>();
        size_ = fit != nullptr && fit->laidOutFontSize() > 0 ? fit->laidOutFontSize() : text_->fontSize;
    }
}

void GrowingLabel::Update() {
    if (text_ == nullptr || (done_ && text_->text == fitted_)) {
        return;
    }
    Fit();
}

void GrowingLabel::Fit() {
    if (!done_ && frame != nullptr) {
        // The frame as laid out, taken at the first fit: it may be set after this woke.
        frameWidth_ = frame->size.x;
        frameX_ = frame->localPosition.x;
    }
    done_ = true;
    fitted_ = text_->text;
    const float needed = gameObject()->runtime().textMeasurer().Measure(fitted_, size_).x;
    grown_ = std::clamp(needed - laidOutWidth_, 0.0f, std::max(0.0f, mostWidth - laidOutWidth_));
    gameObject()->size.x = laidOutWidth_ + grown_;
    gameObject()->localPosition.x = laidOutX_ - grown_ * 0.5f;
    if (frame != nullptr) {
        frame->size.x = frameWidth_ + grown_;
        frame->localPosition.x = frameX_ - grown_ * 0.5f;
        // The label stands at the frame's centre, which moved with it.
        gameObject()->localPosition.x = laidOutX_;
    }
    if (yields != nullptr) {
        yields->SetActive(grown_ <= 0.0f);
    }
}

}  // namespace fry
