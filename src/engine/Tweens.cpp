#include "engine/Tweens.h"

#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace fry {

TweenHandle Tweens::LocalMove(GameObject* target, Vec3 to, float duration, Ease ease) {
    const Vec3 from = target->localPosition;
    return target->runtime().tweens().Add(target, target, duration, ease, [target, from, to](float t) {
        target->localPosition = Vec3::Lerp(from, to, t);
    });
}

TweenHandle Tweens::LocalMoveY(GameObject* target, float toY, float duration, Ease ease) {
    const float from = target->localPosition.y;
    return target->runtime().tweens().Add(target, target, duration, ease, [target, from, toY](float t) {
        target->localPosition.y = from + (toY - from) * t;
    });
}

TweenHandle Tweens::Move(GameObject* target, Vec3 to, float duration, Ease ease) {
    const Vec3 from = target->position();
    return target->runtime().tweens().Add(target, target, duration, ease, [target, from, to](float t) {
        target->SetPosition(Vec3::Lerp(from, to, t));
    });
}

TweenHandle Tweens::Scale(GameObject* target, Vec3 to, float duration, Ease ease) {
    const Vec3 from = target->localScale;
    return target->runtime().tweens().Add(target, target, duration, ease, [target, from, to](float t) {
        target->localScale = Vec3::Lerp(from, to, t);
    });
}

TweenHandle Tweens::ColorTo(Graphic* target, Color to, float duration, Ease ease) {
    const Color from = target->color;
    GameObject* owner = target->gameObject();
    return owner->runtime().tweens().Add(target, owner, duration, ease, [target, from, to](float t) {
        target->color = Color::Lerp(from, to, t);
    });
}

TweenHandle Tweens::Fade(Graphic* target, float alpha, float duration, Ease ease) {
    const float from = target->color.a;
    GameObject* owner = target->gameObject();
    return owner->runtime().tweens().Add(target, owner, duration, ease, [target, from, alpha](float t) {
        target->color.a = from + (alpha - from) * t;
    });
}

void Tweens::Kill(const GameObject* target) {
    Runtime::Current().tweens().Kill(target);
}
void Tweens::Kill(const Graphic* target) {
    Runtime::Current().tweens().Kill(target);
}

}  // namespace fry
