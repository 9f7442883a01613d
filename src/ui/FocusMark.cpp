/*
 * Keeps four corner pictures around a target control. Mark sets or clears the target and switches
 * the whole mark on or off, while Update runs each frame to follow the target and vary the gap.
 * Both go through Place, which needs a live target, so they test for null first.
 */
#include "ui/FocusMark.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Rect.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"

namespace fry {
namespace {

// Whether the whole of the rectangle shows: inside the window of every list around it.
bool InView(const GameObject* target, const Rect& r) {
    // Starts at the parent, so a target that is itself a list is not measured against its own
    // window. The walk goes up to the root because lists can be nested.
    for (const GameObject* o = target->parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<ScrollView>() == nullptr) {
            continue;
        }
        const Rect window = Graphic::ScreenRectOf(o);
        // An edge may lie up to one unit outside and still count as inside, so rounding does not
        // make the mark flicker.
        const float slack = 1.0f;
        if (r.x < window.x - slack || r.y < window.y - slack ||
            r.x + r.width > window.x + window.width + slack ||
            r.y + r.height > window.y + window.height + slack) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FocusMark::Mark(GameObject* target) {
    target_.Reset(target);
    gameObject()->SetActive(target != nullptr);
    if (target != nullptr) {
        // Placed at once, so the mark does not show at its former place until the next Update.
        Place(kGap);
    }
}

void FocusMark::Update() {
    GameObject* target = target_.get();
    if (target == nullptr || !target->activeInHierarchy()) {
        Mark(nullptr);
        return;
    }
    const double phase = gameObject()->runtime().realtimeSinceStartup() / kBreathSeconds;
    // Runs from 0 to 1 and back once per period: at 0.6 s of 1.2 s the cosine is -1, breath is 1
    // and the gap is 6 + 6 = 12.
    const float breath = 0.5f - 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * phase));
    Place(kGap + kBreath * breath);
}

void FocusMark::Place(float gap) {
    GameObject* target = target_.get();
    const Rect r = Graphic::ScreenRectOf(target);
    const bool shown = InView(target, r);
    // Only the corners are hidden, not the mark's own object, so Update goes on and can show them
    // again after scrolling.
    for (GameObject* corner : corners) {
        corner->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    GameObject* self = gameObject();
    const Vec2 centre = r.Center();
    self->SetPosition(Vec3(centre.x, centre.y, 0.0f));
    const Vec3 scale = self->lossyScale();
    // The sign is dropped so that a mirrored parent does not swap the corners, and a zero scale
    // counts as 1 to avoid dividing by zero.
    const float sx = scale.x != 0.0f ? std::fabs(scale.x) : 1.0f;
    const float sy = scale.y != 0.0f ? std::fabs(scale.y) : 1.0f;
    // The corners' centres, in the mark's own units, half a corner in from its outer edge.
    const float x = r.width * 0.5f / sx + gap - kCorner * 0.5f;
    // With a height of 200, scale 1 and gap 6 this is 100 + 6 - 28 = 78; the corner's outer edge
    // is then at 106, 6 beyond the control.
    const float y = r.height * 0.5f / sy + gap - kCorner * 0.5f;
    const Vec3 places[] = {{-x, y, 0.0f}, {x, y, 0.0f}, {-x, -y, 0.0f}, {x, -y, 0.0f}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i]->localPosition = places[i];
    }
}

}  // namespace fry
