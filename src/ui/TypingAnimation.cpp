/*
 * Types a text into a weakly held element through one routine. StartAnimation stores the target,
 * number and group, then starts Type, which reports to TypingAnimationManager at the end;
 * OnDestroy reports instead when a queued runner is cut short.
 */
#include "ui/TypingAnimation.h"

#include "engine/Utf8.h"
#include "ui/TYPING_MODE.h"
#include "ui/TypingAnimationManager.h"

namespace fry {

void TypingAnimation::StartAnimation(const std::string& str, float duration, int mode, bool getNew,
                                     Text* sceneText, std::int32_t identification,
                                     std::optional<std::string> groupCode) {
    sceneTextStore.Reset(sceneText);
    identification_ = identification;
    groupCode_ = std::move(groupCode);
    started_ = true;
    finished_ = false;
    // Typed by code point, so that a step never splits a character.
    const std::vector<char32_t> cps = Utf8::Decode(str);
    // Started last, because Type reads the fields set above and, for an empty text, runs to its
    // end inside this call.
    StartRoutine(Type(std::u32string(cps.begin(), cps.end()), duration, mode, getNew));
}

void TypingAnimation::clearText() {
    if (Text* t = sceneTextStore.get()) {
        t->text.clear();
    }
}

Routine TypingAnimation::Type(std::u32string str, float duration, int mode, bool getNew) {
    const std::size_t length = str.size();
    // Longer texts type more characters per step: 1 below 50, 2 below 100, and so on.
    const std::size_t perStep = length / 50 + 1;
    // EACHCHARTIME takes duration as the wait of one step; otherwise 20 characters over 2 seconds
    // wait 0.1 each. The length check keeps an empty text from dividing by zero.
    const float stepTime = mode == TYPING_MODE::EACHCHARTIME
                               ? duration
                               : (length > 0 ? duration / static_cast<float>(length) : 0.0f);
    std::string typed;
    if (!getNew) {
        if (const Text* t = sceneTextStore.get()) {
            typed = t->text;
        }
    }
    std::size_t p = 0;
    while (p < length) {
        // 100 characters go 3 per step: 33 full steps, then p < length ends the last one after 1.
        for (std::size_t k = 0; k < perStep && p < length; ++k, ++p) {
            Utf8::Append(typed, str[p]);
            if (Text* t = sceneTextStore.get()) {
                t->text = typed;
            }
        }
        co_await WaitRealtime(stepTime);
    }
    // Set before the report, which has this runner destroyed; OnDestroy would otherwise take it
    // for one cut short.
    finished_ = true;
    if (groupCode_) {
        TypingAnimationManager::NextTypingAnimationQueue(identification_, *groupCode_);
    } else {
        TypingAnimationManager::EndTypingAnimation(identification_);
    }
}

void TypingAnimation::OnDestroy() {
    if (started_ && !finished_ && groupCode_) {
        TypingAnimationManager::AbandonTypingAnimationQueue(identification_, *groupCode_);
    }
}

}  // namespace fry
