#pragma once

#include <string>

#include "engine/Component.h"

namespace fry {

class Text;

// A name tag that takes a longer language's word at its size: when the label does not fit
// the tag it was laid out on, the tag and its label widen to the left, the right edge
// staying where it was, up to `mostWidth`; a word that fits leaves the tag as laid out.
// Measured again whenever the label's text changes.
class GrowingTag : public Component {
  public:
    GrowingTag() { UpdatesOnlyTheView(); }

    // The widest the tag (its picture) may grow to, in reference pixels.
    float mostWidth = 0.0f;

    // How much wider than laid out the tag is now.
    float grown() const { return grown_; }
    // The widest the label may grow to.
    float mostLabelWidth() const;

    void Awake() override;
    void Update() override;

  private:
    void Fit();

    Text* label_ = nullptr;
    float laidOutWidth_ = 0.0f;
    float laidOutX_ = 0.0f;
    float labelLaidOutWidth_ = 0.0f;
    int labelSize_ = 0;
    std::string fitted_;
    bool done_ = false;
    float grown_ = 0.0f;
};

}  // namespace fry
