#include "scenes/BubbleLook.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace fry {
namespace {
// The picture UI/speech_bubble (260x110): the body from 6 to 86 from its top, the tail's
// tip at 34 from its left on the bottom edge.
constexpr float kPictureHeight = 110.0f;
constexpr float kBodyTop = 6.0f;
constexpr float kBodyBottom = 86.0f;
constexpr float kTailX = 34.0f / 260.0f;
}  // namespace

void BubbleLook::Update() {
    GameObject* bubble = gameObject();
    const Vec3 scale = bubble->localScale;
    if (picture == nullptr || text == nullptr || (scale.x == 0.0f && scale.y == 0.0f)) {
        return;
    }
    // The body holds the remark with a margin; the tail hangs below it to the anchor.
    const Vec2 remark = bubble->size;
    const float body = remark.y + 2.0f * kMarginY;
    const float height = body * kPictureHeight / (kBodyBottom - kBodyTop);
    const float width = remark.x + 2.0f * kMarginX;
    const float bodyCentre = height * (kPictureHeight - (kBodyTop + kBodyBottom) * 0.5f) / kPictureHeight;
    // Positions below are from the anchor (the bubble's pivot, its bottom-left corner).
    const float left = -kTailX * width + 8.0f;
    picture->pivot = Vec2(0.0f, 0.0f);
    picture->size = Vec2(width, height);
    picture->localPosition = Vec3(left, 0.0f, 0.0f);
    text->size = remark;
    text->localPosition = Vec3(left + width * 0.5f, bodyCentre, 0.0f);

    // Kept inside the screen: a bubble near an edge slides along its customer's head.
    const float half = Canvas::kReferenceWidth * 0.5f - kScreenMargin;
    const float s = scale.x > 0.0f ? scale.x : 1.0f;
    Vec3 p = bubble->localPosition;
    const float low = p.x + left * s;
    const float high = p.x + (left + width) * s;
    if (high > half) {
        p.x -= high - half;
    } else if (low < -half) {
        p.x += -half - low;
    }
    bubble->localPosition = p;
}

}  // namespace fry
