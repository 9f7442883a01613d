/*
 * Packs a target, a kind and an end value into a Property and hands it to a tween manager. The
 * starting functions build that record through OfObject or OfGraphic, which set one of its two
 * target pointers, and pass it to Start, which takes the start value and registers the tween. A
 * tween is added to the runtime of its target's object, while Kill goes to the current runtime.
 */
#include "engine/Tweens.h"

#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

using Property = TweenManager::Property;

TweenHandle Start(Property p, float duration, Ease ease) {
    // When the flag is set, `from` stays unread here, because a value taken now would miss a
    // placement made later in the same frame.
    if (!p.fromAtFirstStep) {
        p.from = TweenManager::Read(p);
    }
    // Exactly one of the two pointers must be set; with no object, the graphic is dereferenced to
    // find its owner.
    GameObject* owner = p.object != nullptr ? p.object : p.graphic->gameObject();
    return owner->runtime().tweens().Add(p, duration, ease);
}

Property OfObject(Property::Kind kind, GameObject* target, Vec3 to) {
    Property p;
    p.kind = kind;
    p.object = target;
    p.to = {to.x, to.y, to.z, 0.0f};
    return p;
}

Property OfGraphic(Property::Kind kind, Graphic* target, Color to) {
    Property p;
    p.kind = kind;
    p.graphic = target;
    p.to = {to.r, to.g, to.b, to.a};
    return p;
}

}  // namespace

TweenHandle Tweens::LocalMove(GameObject* target, Vec3 to, float duration, Ease ease) {
    return Start(OfObject(Property::Kind::LocalPosition, target, to), duration, ease);
}

TweenHandle Tweens::LocalMoveFromFirstStep(GameObject* target, Vec3 to, float duration, Ease ease) {
    Property p = OfObject(Property::Kind::LocalPosition, target, to);
    p.fromAtFirstStep = true;
    return Start(p, duration, ease);
}

TweenHandle Tweens::LocalMoveY(GameObject* target, float toY, float duration, Ease ease) {
    // A single number travels in the first slot of `to`, whatever the axis: a toY of 5 arrives as
    // {5, 0, 0, 0}.
    return Start(OfObject(Property::Kind::LocalY, target, Vec3(toY, 0.0f, 0.0f)), duration, ease);
}

TweenHandle Tweens::Move(GameObject* target, Vec3 to, float duration, Ease ease) {
    return Start(OfObject(Property::Kind::Position, target, to), duration, ease);
}

TweenHandle Tweens::Scale(GameObject* target, Vec3 to, float duration, Ease ease) {
    return Start(OfObject(Property::Kind::LocalScale, target, to), duration, ease);
}

TweenHandle Tweens::ColorTo(Graphic* target, Color to, float duration, Ease ease) {
    return Start(OfGraphic(Property::Kind::Color, target, to), duration, ease);
}

TweenHandle Tweens::Fade(Graphic* target, float alpha, float duration, Ease ease) {
    // Alpha also goes in the first slot, here by way of the red component.
    return Start(OfGraphic(Property::Kind::Alpha, target, Color(alpha, 0.0f, 0.0f, 0.0f)), duration, ease);
}

void Tweens::Kill(const GameObject* target) {
    Runtime::Current().tweens().Kill(target);
}
void Tweens::Kill(const Graphic* target) {
    Runtime::Current().tweens().Kill(target);
}

}  // namespace fry
