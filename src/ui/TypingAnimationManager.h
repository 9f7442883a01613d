#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/TYPING_ANIMATION_INFORM_CLASS.h"

namespace fry {

class GameObject;
class Text;
class TypingAnimation;

// Types texts into text elements character by character. Single animations run on their
// own and are known by a number; queued animations of one group code run one after
// another. Each running animation is a TypingAnimation runner under the holder object
// "TYPING_STRING_MANAGER": "textAnimationObject-<number>" for a single one, the group
// code for a queued one.
class TypingAnimationManager {
  public:
    static constexpr std::string_view kHolderName = "TYPING_STRING_MANAGER";
    static constexpr std::string_view kSingleRunnerPrefix = "textAnimationObject-";

    // The number of the next runner, single or queued.
    static inline std::int32_t TYPING_STRING_IDENTIFICATION = 0;
    static inline std::map<std::string, std::deque<TYPING_ANIMATION_INFORM_CLASS>, std::less<>>
        TypingAnimationDictionaryForQueue;

    // Starts at once; returns the animation's number.
    static std::int32_t StartTypingAnimation(const std::string& str, float duration, int mode, bool getNew,
                                             Text* sceneText);
    // The same on the text element of an object.
    static std::int32_t StartTypingAnimation(const std::string& str, float duration, int mode, bool getNew,
                                             GameObject* sceneTextObject);
    // Empties the animation's target when clearText is true; the animation goes on typing.
    static void StopTypingAnimation(std::int32_t animationId, bool clearText);

    // Appends to the group; a new group starts this request at once.
    static void StartTypingAnimationQueue(const std::string& str, float duration, int mode, bool getNew,
                                          Text* sceneText, const std::string& groupCode);
    static void StartTypingAnimationQueue(const std::string& str, float duration, int mode, bool getNew,
                                          GameObject* sceneTextObject, const std::string& groupCode);
    // Drops the group and its waiting requests; the running one finishes its text.
    static void StopTypingAnimationQueue(const std::string& groupCode, bool clearText);

    // Called by a runner whose text is complete.
    static void EndTypingAnimation(std::int32_t identification);
    static void NextTypingAnimationQueue(std::int32_t identification, const std::string& groupCode);
    // Called by a queued runner that goes before its text is complete (its scene unloads):
    // the group is dropped so that its code can be used again.
    static void AbandonTypingAnimationQueue(std::int32_t identification, const std::string& groupCode);

    static void ResetStatics();

  private:
    static GameObject* Holder();
    static TypingAnimation* FindRunner(std::string_view name, std::int32_t identification = -1);
    static TypingAnimation* LiveGroupRunner(const std::string& groupCode);
    static void StartRunner(const std::string& name, const TYPING_ANIMATION_INFORM_CLASS& request,
                            std::int32_t identification, std::optional<std::string> groupCode);
    static Text* TextOf(GameObject* object);
};

}  // namespace fry
