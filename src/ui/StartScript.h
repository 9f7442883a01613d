#pragma once

#include "engine/Component.h"

namespace fry {

class AudioSource;

// The title screen: a touch plays a sound and fades into the shop scene "Main".
class StartScript : public Component {
  public:
    static constexpr const char* kShopScene = "Main";

    AudioSource* startAudio = nullptr;

    // Bound to the title screen's full-screen touch.
    void Touched();
};

}  // namespace fry
