#include "sim/ChickenPrefabScript.h"

#include "core/ObjectPooler.h"
#include "engine/Tweens.h"

namespace fry {

void ChickenPrefabScript::OnEnable() {
    GameObject* piece = gameObject();
    Tweens::Kill(piece);
    // The pool enables the piece before the frying station places it, so the flight takes
    // its start at its first step, not now.
    Tweens::LocalMoveFromFirstStep(piece, Vec3(0.0f, kFlightHeight, 0.0f), kFlightSeconds, Ease::OutQuad)
        .OnComplete([this] { TweenEnd(); });
}

void ChickenPrefabScript::OnDisable() {
    Tweens::Kill(gameObject());
}

void ChickenPrefabScript::TweenEnd() {
    if (ObjectPooler::instance != nullptr) {
        ObjectPooler::instance->ReturnThePrefab(gameObject());
    }
}

}  // namespace fry
