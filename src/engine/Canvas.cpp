/*
 * Keeps a top-level screen-space canvas fitted to the screen and answers where a canvas stands in
 * the object tree. Enabling registers the canvas with the runtime and then fits it, and the fit
 * does nothing for nested or world-space canvases.
 */
#include "engine/Canvas.h"

#include "engine/Runtime.h"

namespace fry {

void Canvas::OnEnable() {
    gameObject()->runtime().RegisterCanvas(this);
    auto& rt = gameObject()->runtime();
    FitToScreen(rt.screenWidth(), rt.screenHeight());
}

void Canvas::OnDisable() {
    gameObject()->runtime().UnregisterCanvas(this);
}

bool Canvas::IsRoot() const {
    for (GameObject* p = gameObject()->parent(); p != nullptr; p = p->parent()) {
        if (p->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

float Canvas::scaleFactor() const {
    const auto& rt = gameObject()->runtime();
    return static_cast<float>(rt.screenWidth()) / kReferenceWidth;
}

const Canvas* Canvas::RootOf(const GameObject* object) {
    const Canvas* root = nullptr;
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (const auto* c = o->GetComponent<Canvas>()) {
            // The walk goes on after a match, because a canvas further up replaces it.
            root = c;
        }
    }
    return root;
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    if (!IsRoot() || IsWorldSpace()) {
        return;
    }
    GameObject* o = gameObject();
    const float s = static_cast<float>(screenWidth) / kReferenceWidth;
    o->localPosition =
        Vec3(static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f, 0.0f);
    o->localScale = Vec3(s, s, 1.0f);
    // Dividing by the scale gives the height in reference pixels: a 540x1200 screen has s = 0.5
    // and a size of 1080x2400.
    o->size = Vec2(kReferenceWidth, static_cast<float>(screenHeight) / s);
}

}  // namespace fry
