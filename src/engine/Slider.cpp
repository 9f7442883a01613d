/*
 * Turns pointer, wheel and code input into one limited value and shows it through the optional
 * fill and handle. The setters all pass through Set, which clamps, stores, updates the visuals and
 * only then runs the handlers if asked. Pointer positions first become a fraction of the bar's
 * width on screen.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Log.h"

namespace fry {

float Slider::Clamp(float v) const {
    // NaN would pass through the clamp and never compare equal to the stored value, so it becomes
    // the minimum.
    if (std::isnan(v)) {
        v = min_;
    }
    // Sorting the limits keeps the clamp valid when the minimum is set above the maximum, even
    // briefly between two setter calls.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers) {
        v = std::round(v);
    }
    return v;
}

float Slider::normalizedValue() const {
    if (min_ == max_) {
        return 0.0f;
    }
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    // Raising the minimum from 0 to 0.5 moves a value of 0.2 to 0.5 and notifies; a value still
    // within the limits only refreshes the visuals.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetNormalizedValue(float t) {
    Set(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f), true);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_) {
        // The value may stand still while a limit moved, which changes its fraction.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (!notify) {
        return;
    }
    // The new value is already stored and shown here; only the handlers are skipped.
    if (depth_ >= kMaxNestedChanges) {
        Log::Error("Slider: value-changed handlers did not settle; nested change refused");
        return;
    }
    ++depth_;
    onValueChanged.Invoke(value_);
    --depth_;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect != nullptr) {
        fillRect->localScale.x = t;
    }
    if (handleRect != nullptr && gameObject() != nullptr) {
        // Offset from the middle of the bar: at a width of 200, a fraction of 0.75 puts the handle
        // at 50.
        handleRect->localPosition.x = (t - 0.5f) * gameObject()->size.x;
    }
}

void Slider::SetFromPointer(float screenX) {
    if (!interactable) {
        return;
    }
    const Vec3 p = gameObject()->position();
    const float width = gameObject()->size.x * std::fabs(gameObject()->lossyScale().x);
    if (width <= 0.0f) {
        return;
    }
    // With the object at 300, a width of 200 and pivot.x 0.5, the left edge is 200, so a pointer
    // at 250 gives 0.25.
    const float left = p.x - width * gameObject()->pivot.x;
    SetNormalizedValue((screenX - left) / width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    SetFromPointer(e.position.x);
}
bool Slider::OnScroll(const PointerEventData& e, float notches) {
    // Only over the bar or its handle: the wider room that takes a finger's touch around them
    // is, for a wheel, the list the slider lies in, which would otherwise hardly scroll.
    const bool overBar = Graphic::ScreenRectOf(gameObject()).Contains(e.position) ||
                         (handleRect != nullptr && Graphic::ScreenRectOf(handleRect).Contains(e.position));
    if (!interactable || !overBar) {
        return false;
    }
    SetValue(value_ + notches * kWheelStep * (max_ - min_));
    return true;
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position.x);
}

}  // namespace fry
