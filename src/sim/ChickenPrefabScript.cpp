#include "sim/ChickenPrefabScript.h"

#include <memory>
#include <optional>

#include "core/ObjectPooler.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"

namespace fry {

void ChickenPrefabScript::OnEnable() {
    GameObject* piece = gameObject();
    Tweens::Kill(piece);
    // The pool enables the piece before the frying station places it, so the flight takes
    // its start at its first step, not now.
    auto from = std::make_shared<std::optional<Vec3>>();
    const Vec3 to(0.0f, kFlightHeight, 0.0f);
    piece->runtime()
        .tweens()
        .Add(piece, piece, kFlightSeconds, Ease::OutQuad,
             [piece, from, to](float t) {
                 if (!from->has_value()) {
                     *from = piece->localPosition;
                 }
                 piece->localPosition = Vec3::Lerp(**from, to, t);
             })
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
