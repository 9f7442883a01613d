#pragma once

#include <string>

#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace fry {

class GameObject;
class Runtime;
class ScrollView;

// Builds a list that scrolls (engine/ScrollView): its window, its rows and its bar.
class ScrollList {
  public:
    // The bar's width and its gap from the window's right edge, in reference pixels.
    static constexpr float kBarWidth = 12.0f;
    static constexpr float kBarMargin = 6.0f;

    // The window `name` over `size` at `position` in `parent` (clipping, and catching drags
    // between the rows), with its "Content" and its "Bar".
    static ScrollView* Make(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                            Vec2 size);
    // A row `height` tall at the end of the list, as wide as the window, its origin at its top
    // centre: what it holds is placed from there downward (y negative).
    static GameObject* Row(Runtime& rt, ScrollView* list, const std::string& name, float height);
};

}  // namespace fry
