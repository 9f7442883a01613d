#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace fry {

class Graphic;

// The street as the evening goes on: its pictures (the street, the shop, the counter) take
// on the colour of the sky above them, warm at sunset and blue at night, and the shop's
// lights glow brighter as it darkens. Follows the sky's progress (DayNightManager) in steps
// of a quarter of an hour, so that the tinted pictures are made again only a few times an
// evening. Seen only: nothing of the game depends on it.
class NightTint : public Component {
  public:
    NightTint() { UpdatesOnlyTheView(); }

    // Steps over the evening, 18:00 to 24:00.
    static constexpr int kSteps = 24;

    std::vector<Graphic*> tinted;
    std::vector<Graphic*> glows;

    // The colour multiplied into the pictures when the evening has gone that far (0 at
    // 18:00, 1 at 24:00): white before sunset, through the sunset's warmth and the dusk to
    // the night's blue.
    static Color TintAt(float dayNight);
    // How strongly the lights glow then (0 to 1): not at all by daylight, fully from dusk.
    static float GlowAt(float dayNight);

    void Update() override;

  private:
    int shownStep_ = -1;
};

}  // namespace fry
