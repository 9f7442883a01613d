#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class Graphic;

// The evening sky: a stack of layers whose upper ones fade out one after another as the
// business evening goes from 18:00 (dayNight 0) to 24:00 (dayNight 1). The last layer is
// never changed.
class DayNightManager : public Component {
  public:
    DayNightManager() { UpdatesOnlyTheView(); }

    static inline bool enable = true;
    static inline DayNightManager* instance = nullptr;

    // Written by the clock at every in-game minute.
    float dayNight = 0.0f;
    // The layers are world sprites (true) or screen images (false).
    bool isSprite = true;
    std::vector<GameObject*> eveningSkies;

    // The alpha of fading layer `i` of `layerCount` at `dayNight` d.
    static float LayerAlpha(int i, int layerCount, float d);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    // The layers' pictures, looked up once rather than every frame (again when the
    // layers change).
    std::vector<Graphic*> graphics_;
    std::vector<GameObject*> graphicsOf_;
    bool graphicsAreSprites_ = true;
};

}  // namespace fry
