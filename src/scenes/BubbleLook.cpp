#include "scenes/BubbleLook.h"

#include <cmath>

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

BubbleLook::Extent BubbleLook::Around(Vec2 remark) {
    // The body holds the remark with a margin; the tail hangs below it to the anchor.
    const float body = remark.y + 2.0f * kMarginY;
    const float height = body * kPictureHeight / (kBodyBottom - kBodyTop);
    // Widths in steps: bubbles of a few sizes share their pictures' rasters.
    const float width = std::ceil((remark.x + 2.0f * kMarginX) / kWidthStep) * kWidthStep;
    return {-kTailX * width + 8.0f, width, height};
}

void BubbleLook::Update() {
    GameObject* bubble = gameObject();
    const Vec3 scale = bubble->localScale;
    if (picture == nullptr || text == nullptr || (scale.x == 0.0f && scale.y == 0.0f)) {
        return;
    }
    const Vec2 remark = bubble->size;
    const Extent e = Around(remark);
    const float bodyCentre = e.height * (kPictureHeight - (kBodyTop + kBodyBottom) * 0.5f) / kPictureHeight;
    // Positions below are from the anchor (the bubble's pivot, its bottom-left corner).
    picture->pivot = Vec2(0.0f, 0.0f);
    picture->size = Vec2(e.width, e.height);
    picture->localPosition = Vec3(e.left, 0.0f, 0.0f);
    text->size = remark;
    text->localPosition = Vec3(e.left + e.width * 0.5f, bodyCentre, 0.0f);
}

}  // namespace fry
