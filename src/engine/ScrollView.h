#pragma once

#include "engine/PointerReceiver.h"

namespace fry {

class GameObject;

// A list that scrolls up and down inside its object (the viewport, which a RectMask clips).
// `content` is a child of the viewport holding the rows: its shown children, stacked from its
// top edge downward in their order, each as tall as its size.y (a row may change its height or
// hide; the list follows in the next frame). At the list's start the content's top edge sits
// at the viewport's top. A drag moves the list with the pointer; the wheel moves it
// kWheelStep per notch; it never goes past its first row at the top nor its last at the
// bottom. An optional `bar` (a child of the viewport) shows where the list stands, and only
// while the list is longer than the view.
class ScrollView : public PointerReceiver {
  public:
    // Reference pixels a wheel notch moves the list.
    static constexpr float kWheelStep = 120.0f;

    GameObject* content = nullptr;
    GameObject* bar = nullptr;

    // How far the list is moved up from its start, in the viewport's units: 0 at the start,
    // maxOffset() at the end.
    float offset() const { return offset_; }
    float maxOffset() const;
    void SetOffset(float offset);
    // Moves the list the least that shows the whole of `child` (an object in the content),
    // or its top when it is longer than the view.
    void ScrollToShow(const GameObject* child);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool OnScroll(const PointerEventData& e, float notches) override;
    // Stacks the rows again and keeps the list within its ends (also each frame).
    void Refresh();
    void Update() override { Refresh(); }

  private:
    // Screen pixels per viewport unit, vertically.
    float Scale() const;
    void Place();

    float offset_ = 0.0f;
    float dragStart_ = 0.0f;
};

}  // namespace fry
