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

    // The text object: a Text with a Localize that shows the remark's term.
    GameObject* targetText = nullptr;
    WeakRef<GameObject> targetCustomer;

    void Init(GameObject* customer);
    void SetText(SpeedIndex index);
    // The size of `message` on one line in the font size of `text`, in pixels.
    static Vec2 CalcSize(const std::string& message, const Text* text);
    // The term prefix and the number of phrasings of a remark kind.
    static const char* TermPrefix(SpeedIndex index);
    static int VariantCount(SpeedIndex index);
    // Which phrasing a remark of that kind takes, drawn from the game's random source.
    static int DrawVariant(SpeedIndex index);

    void Update() override;

  private:
    void Follow();
};

}  // namespace fry
