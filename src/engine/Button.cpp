#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"

namespace fry {
namespace {
Color Times(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
}  // namespace

Button::State Button::state() const {
    if (!interactable) {
        return tintWhenDisabled ? State::Disabled : State::Normal;
    }
    if (!showsState) {
        return State::Normal;
    }
    // Held down but dragged away, it is no longer pressed: letting go there does nothing.
    if (pressed_ && hovered_) {
        return State::Pressed;
    }
    return hovered_ ? State::Hovered : State::Normal;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    hovered_ = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Back to full size at once: whether the release is a click is judged on the button
    // as it stands, not on its pressed look.
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && isActiveAndEnabled()) {
        onClick.Run();
    }
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ShowState();
}

void Button::Update() {
    ShowState();
}

void Button::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    ShowState();
}

void Button::ShowState() {
    // Where nothing is seen (the simulator) the look is not kept up.
    if (!gameObject()->runtime().showsView()) {
        return;
    }
    const State now = state();
    if (now == shown_) {
        return;
    }
    GameObject* o = gameObject();
    if (shown_ == State::Normal) {
        restScale_ = o->localScale;
        if (targetGraphic != nullptr) {
            restColor_ = targetGraphic->color;
        }
    }
    shown_ = now;
    float scale = 1.0f;
    Color tint = Color::White();
    switch (now) {
        case State::Normal:
            break;
        case State::Hovered:
            scale = kHoveredScale;
            break;
        case State::Pressed:
            scale = kPressedScale;
            tint = kPressedTint;
            break;
        case State::Disabled:
            tint = kDisabledTint;
            break;
    }
    o->localScale = Vec3(restScale_.x * scale, restScale_.y * scale, restScale_.z);
    if (targetGraphic != nullptr) {
        targetGraphic->color = Times(restColor_, tint);
    }
}

}  // namespace fry
