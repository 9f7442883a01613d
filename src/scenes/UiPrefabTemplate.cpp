#include "scenes/UiPrefabTemplate.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/SceneKit.h"

namespace fry {

Template UiPrefabTemplate() {
    return Template{"UiPrefab", [](Runtime& rt) {
                        GameObject* root = rt.CreateObject("UiPrefab");
                        root->size = Vec2(70.0f, 70.0f);
                        root->AddComponent<Image>();
                        // The amount, to the right of the icon, on one line: a long one gets
                        // smaller, so that it stays clear of the next counter's figures.
                        SceneKit::ShrinkToFit(
                            SceneKit::Label(rt, root, "Text", Vec3(120.0f, 0.0f, 0.0f), Vec2(170.0f, 70.0f),
                                            "", 40, TextAnchor::MiddleLeft, Color::White()),
                            true);
                        return root;
                    }};
}

}  // namespace fry
