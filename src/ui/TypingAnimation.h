#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/WeakRef.h"

namespace fry {

// One running typing animation: types a text into its element a few characters per step,
// waiting in real time between steps, and reports to TypingAnimationManager when done.
class TypingAnimation : public Component {
  public:
    // The target element, kept so that the text can be cleared.
    WeakRef<Text> sceneTextStore;

    // A single animation when groupCode is empty, else one of that group's queue.
    void StartAnimation(const std::string& str, float duration, int mode, bool getNew, Text* sceneText,
                        std::int32_t identification, std::optional<std::string> groupCode = std::nullopt);
    // Empties the target's text; the animation goes on from what it has typed.
    void clearText();

    std::int32_t identification() const { return identification_; }
    const std::optional<std::string>& groupCode() const { return groupCode_; }
    // True once the whole text has been typed and its last wait is over.
    bool finished() const { return finished_; }

    void OnDestroy() override;

  private:
    Routine Type(std::u32string str, float duration, int mode, bool getNew);

    std::int32_t identification_ = -1;
    std::optional<std::string> groupCode_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace fry
