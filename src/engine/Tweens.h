#pragma once

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/TweenManager.h"
#include "engine/Vec3.h"

namespace fry {

class GameObject;
class Graphic;

// The tweens the game uses. Each takes its start value when it is created and moves
// to the end value over `duration` seconds of game time. Kill(target) stops every tween
// on that object or graphic without completing it.
class Tweens {
  public:
    static TweenHandle LocalMove(GameObject* target, Vec3 to, float duration, Ease ease = Ease::OutQuad);
    // Starts from where the target stands at the tween's first step (its caller may still
    // place it in the same frame).
    static TweenHandle LocalMoveFromFirstStep(GameObject* target, Vec3 to, float duration,
                                              Ease ease = Ease::OutQuad);
    static TweenHandle LocalMoveY(GameObject* target, float toY, float duration, Ease ease = Ease::OutQuad);
    // World position (screen pixels for UI objects).
    static TweenHandle Move(GameObject* target, Vec3 to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle Scale(GameObject* target, Vec3 to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle ColorTo(Graphic* target, Color to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle Fade(Graphic* target, float alpha, float duration, Ease ease = Ease::OutQuad);

    static void Kill(const GameObject* target);
    static void Kill(const Graphic* target);
};

}  // namespace fry
