#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class SpriteRenderer;

// Skips drawing the sky layers that lie under a fully opaque one. The sky's layers are
// full-screen pictures crossfading over the evening, at most two of them seen at a time;
// drawing the hidden ones too would cost every frame as much as the whole street.
// Runs after the day-night manager has set the layers' opacity.
class SkyOcclusion : public Component {
  public:
    SkyOcclusion() { UpdatesOnlyTheView(); }

    // Top layer first.
    std::vector<SpriteRenderer*> layers;

    void Update() override;
};

}  // namespace fry
