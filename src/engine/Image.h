#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace fry {

// A UI picture stretched over its object's rectangle; without a sprite, a plain box.
class Image : public Graphic {
  public:
    Sprite sprite;

    void Draw(IRenderer& renderer) override;
};

}  // namespace fry
