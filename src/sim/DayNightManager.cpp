/*
 * Fades a stack of sky layers by the evening's progress, one layer at a time. Update keeps a
 * cached list of the layers' graphics, rebuilt when the layer list or its kind changes, and sets
 * their alpha from LayerAlpha while the static enable flag is on.
 */
#include "sim/DayNightManager.h"

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace fry {

float DayNightManager::LayerAlpha(int i, int layerCount, float d) {
    const int c = layerCount - 1;
    if (c <= 0 || i < 0 || i >= c) {
        return 1.0f;
    }
    const float cf = static_cast<float>(c);
    const float start = static_cast<float>(i) / cf;
    const float end = static_cast<float>(i + 1) / cf;
    if (d >= end) {
        return 0.0f;
    }
    if (d < start) {
        return 1.0f;
    }
    // With 4 layers, layer 1 fades between 1/3 and 2/3 of the evening: at 0.5 its alpha is 1 -
    // (1/6) * 3 = 0.5.
    return 1.0f - (d - start) * cf;
}

void DayNightManager::Awake() {
    Runtime::RegisterStaticReset(&DayNightManager::ResetStatics);
    instance = this;
}

void DayNightManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DayNightManager::ResetStatics() {
    enable = true;
    instance = nullptr;
}

void DayNightManager::Update() {
    if (!enable) {
        return;
    }
    if (graphicsOf_ != eveningSkies || graphicsAreSprites_ != isSprite) {
        graphicsOf_ = eveningSkies;
        graphicsAreSprites_ = isSprite;
        graphics_.clear();
        for (GameObject* layer : eveningSkies) {
            Graphic* g = nullptr;
            if (layer != nullptr) {
                g = isSprite ? static_cast<Graphic*>(layer->GetComponent<SpriteRenderer>())
                             : static_cast<Graphic*>(layer->GetComponent<Image>());
            }
            // A missing layer keeps its slot as null, so the indices still match the fade order.
            graphics_.push_back(g);
        }
    }
    const int count = static_cast<int>(graphics_.size());
    for (int i = 0; i < count - 1; ++i) {
        if (Graphic* g = graphics_[static_cast<std::size_t>(i)]) {
            g->color = Color::White().WithAlpha(LayerAlpha(i, count, dayNight));
        }
    }
}

}  // namespace fry
