#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace fry {

class AdvancedAnimator;

// The walking animation states of a customer figure, named "0", "1", ...: state k walks in
// style k / 3 at pace k % 3 (slow, middle, fast). Playing a state gives the flip-book on
// the same object that style's frames at that pace.
class CustomerAnimator : public Component {
  public:
    static constexpr int kPaces = 3;

    // The walk cycle of each style.
    std::vector<std::vector<Sprite>> styleFrames;
    // Frames per second of the slow, middle and fast pace.
    std::array<float, kPaces> paceFrameRates = {6.0f, 8.0f, 10.0f};

    // Switches to the state of that name; an unknown name is logged and ignored.
    void Play(std::string_view stateName);
    const std::string& state() const { return state_; }
    int StateCount() const { return static_cast<int>(styleFrames.size()) * kPaces; }

  private:
    std::string state_;
    int playedStyle_ = -1;
};

}  // namespace fry
