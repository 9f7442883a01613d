#pragma once

#include "engine/ActionList.h"
#include "engine/Color.h"
#include "engine/PointerReceiver.h"
#include "engine/Vec3.h"

namespace fry {

class Image;

// A clickable UI element: a press and release over it runs onClick while interactable.
// It shows that it answers: a little larger under a mouse, smaller and darker while held
// down, and, with tintWhenDisabled, greyed while it cannot be used (buttons whose picture
// says so by itself leave it off). The look changes the button's own scale and its
// picture's colour, and goes back to how they were when the state ends; a runtime that shows
// no view keeps no look.
class Button : public PointerReceiver {
  public:
    Button() { UpdatesOnlyTheView(); }

    enum class State { Normal, Hovered, Pressed, Disabled };
    static constexpr float kHoveredScale = 1.04f;
    static constexpr float kPressedScale = 0.95f;
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 1.0f};

    bool interactable = true;
    // The picture that shows the button's state; panels swap its sprite.
    Image* targetGraphic = nullptr;
    ActionList onClick;
    // Whether the button shows hover and press at all (off for an invisible touch area).
    bool showsState = true;
    bool tintWhenDisabled = false;

    // What the button shows now.
    State state() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void Update() override;
    void OnDisable() override;

  private:
    void ShowState();

    bool pressed_ = false;
    bool hovered_ = false;
    State shown_ = State::Normal;
    // The scale and colour of the normal look, kept while another is shown.
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    Color restColor_;
};

}  // namespace fry
