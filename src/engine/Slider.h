#pragma once

#include "engine/Event.h"
#include "engine/PointerReceiver.h"

namespace fry {

// A horizontal slider. onValueChanged runs whenever the value really changes, also when
// code sets it (and when a new minimum or maximum moves it); a handler may set the value
// again, which runs the handlers nested, before the outer call goes on.
class Slider : public PointerReceiver {
  public:
    bool interactable = true;
    bool wholeNumbers = false;
    // Optional visuals: the fill's horizontal scale and the handle's x follow the value.
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    float normalizedValue() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    // The wheel over the slider moves it a twentieth of its range a notch (away from the
    // player: up); taken only while interactable, so a list around it scrolls otherwise.
    bool OnScroll(const PointerEventData& e, float notches) override;
    static constexpr float kWheelStep = 0.05f;

    // Nested value-changed runs deeper than this are refused (and logged) so that a
    // handler pair that never agrees cannot overflow the stack.
    static constexpr int kMaxNestedChanges = 64;

  private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(float screenX);
    void UpdateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    int depth_ = 0;
};

}  // namespace fry
