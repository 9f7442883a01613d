#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/WeakRef.h"
#include "sim/SpeedIndex.h"

namespace fry {

class Text;

// A customer's speech bubble in the screen layer "SpeechBubbleCanvas". Hidden (scale 0)
// until the purchase makes it speak; it shows one of several phrasings of a remark kind,
// sizes itself to the text and follows its customer every frame, paused or not.
class SpeechBubbleScript : public Component {
  public:
    static constexpr float kMinWidth = 260.0f;
    static constexpr float kPaddingX = 30.0f;
    static constexpr float kPaddingY = 15.0f;
    // The bubble's anchor sits this far right of and above the customer's position.
    static constexpr float kOffsetX = 40.0f;
    static constexpr float kOffsetY = 210.0f;

    static constexpr float kPopSeconds = 0.5f;

    // How far the bubble has come with the layer that gives bubbles their place on the
    // screen (the shop's lane over the heads, which shows only a few at once): it asks when
    // it pops in, is shown or not, and leaves after a while.
    enum class Turn { Silent, Asking, Shown, Leaving, Over };

    // The text object: a Text with a Localize that shows the remark's term.
    GameObject* targetText = nullptr;
    WeakRef<GameObject> targetCustomer;
    Turn turn = Turn::Silent;
    // When the bubble asked, or was shown (game time).
    double turnSince = 0.0;

    void Init(GameObject* customer);
    void SetText(SpeedIndex index);
    // Grows the bubble from its size (0 while silent) to full size, with a bounce, and
    // asks for its place.
    void PopIn();
    // The size of `message` on one line in the font size of `text`, in pixels.
    static Vec2 CalcSize(const std::string& message, const Text* text);
    // The term prefix and the number of phrasings of a remark kind.
    static const char* TermPrefix(SpeedIndex index);
    static int VariantCount(SpeedIndex index);
    // Which phrasing a remark of that kind takes, drawn from the game's random source.
    static int DrawVariant(SpeedIndex index);

    void Update() override;

    // Places the bubble over its customer's head.
    void Follow();
};

}  // namespace fry
