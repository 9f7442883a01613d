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
    laidOutHeight_ = gameObject()->size.y;
    laidOutY_ = gameObject()->localPosition.y;
    if (text_ != nullptr) {
        // The least size the text shrinks to: only a word that does not fit at it widens the box.
        const auto* fit = GetComponent<BestFitText>();
        size_ = fit != nullptr ? std::min(fit->minFontSize, text_->fontSize) : text_->fontSize;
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
    ITextMeasurer& measurer = gameObject()->runtime().textMeasurer();
    const float needed = measurer.Measure(fitted_, size_).x;
    grown_ = std::clamp(needed - laidOutWidth_, 0.0f, std::max(0.0f, mostWidth - laidOutWidth_));
    const float shift = keepsCentre ? 0.0f : grown_ * 0.5f;
    gameObject()->size.x = laidOutWidth_ + grown_;
    gameObject()->localPosition.x = laidOutX_ - shift;
    if (frame != nullptr) {
        frame->size.x = frameWidth_ + grown_;
        frame->localPosition.x = frameX_ - shift;
        // The label stands in the frame, which moved with it.
        gameObject()->localPosition.x = laidOutX_;
    }
    if (mostHeight > laidOutHeight_ && text_->wrap) {
        const float lines = BestFitText::Measure(measurer, fitted_, size_, gameObject()->size.x).y;
        const float taller = std::clamp(lines - laidOutHeight_, 0.0f, mostHeight - laidOutHeight_);
        gameObject()->size.y = laidOutHeight_ + taller;
        gameObject()->localPosition.y = keepsMiddle ? laidOutY_ : laidOutY_ - taller * 0.5f;
    }
    if (yields != nullptr) {
        yields->SetActive(grown_ <= 0.0f);
    }
}

}  // namespace fry
