/*
 * Carries one flag down the layers: after a layer whose alpha reaches 1, the ones below are
 * disabled.
 */
#include "scenes/SkyOcclusion.h"

#include "engine/SpriteRenderer.h"

namespace fry {

void SkyOcclusion::Update() {
    bool covered = false;
    for (SpriteRenderer* layer : layers) {
        if (layer == nullptr) {
            continue;
        }
        if (layer->enabled() == covered) {
            layer->SetEnabled(!covered);
        }
        covered = covered || layer->color.a >= 1.0f;
    }
}

}  // namespace fry
