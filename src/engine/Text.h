#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"

namespace fry {

// A UI text in its object's rectangle.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    // The size of the text laid out on one line, in pixels, as the host measures it.
    Vec2 PreferredSize() const;
    void Draw(IRenderer& renderer) override;
};

}  // namespace fry
