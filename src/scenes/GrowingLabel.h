#pragma once

#include <string>

#include "engine/Component.h"

namespace fry {

class GameObject;
class Text;

// A label that takes a longer language's word: when the text does not fit the box it was laid
// out in even at the least size it may shrink to (its BestFitText's), the box widens to the
// left, its right edge staying where it was (or to both sides, with `keepsCentre`), up to
// `mostWidth`; a word that fits leaves it as laid out. The picture it stands on (`frame`, a
// name tag, a stamp) widens with it; `yields` (an icon beside it) is hidden while it is wider.
// Measured again whenever the text changes.
class GrowingLabel : public Component {
  public:
    GrowingLabel() { UpdatesOnlyTheView(); }

    // The widest the label may grow to, in reference pixels.
    float mostWidth = 0.0f;
    GameObject* frame = nullptr;
    GameObject* yields = nullptr;
    bool keepsCentre = false;
    // The tallest a text that wraps may grow to, downwards (its top staying), when its lines
    // at the least size need more height than the box has; 0: it keeps its height.
    float mostHeight = 0.0f;
    // Taller evenly up and down, its middle staying, instead of downwards.
    bool keepsMiddle = false;

    // How much wider than laid out the label is now.
    float grown() const { return grown_; }

    void Awake() override;
    void Update() override;

  private:
    void Fit();

    Text* text_ = nullptr;
    float laidOutWidth_ = 0.0f;
    float laidOutX_ = 0.0f;
    float laidOutHeight_ = 0.0f;
    float laidOutY_ = 0.0f;
    float frameWidth_ = 0.0f;
    float frameX_ = 0.0f;
    int size_ = 0;
    std::string fitted_;
    bool done_ = false;
    float grown_ = 0.0f;
};

}  // namespace fry
