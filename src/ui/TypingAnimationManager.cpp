/*
 * Starts, chains and cleans up the objects that type texts. A single animation is found again
 * through its number alone; a group is tracked in two maps, the waiting requests in
 * TypingAnimationDictionaryForQueue and the number of the typing runner in GroupRunners. A
 * finished queued runner calls NextTypingAnimationQueue, which starts the following request or
 * closes the group. Both maps must be up to date before a runner starts, since an empty text calls
 * back from inside the start.
 */
#include "ui/TypingAnimationManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ui/TypingAnimation.h"

namespace fry {
namespace {

// The number of the runner that types for each group right now. A stopped group's runner
// finishes its text; this tells it apart from the runner of a new group of the same code.
std::map<std::string, std::int32_t, std::less<>>& GroupRunners() {
    static std::map<std::string, std::int32_t, std::less<>> runners;
    return runners;
}

void WarnMissingTarget(const char* where) {
    Log::Warning(std::string(where) + ": no text element to type into; the animation runs without one");
}

}  // namespace

// The numbering restarts at 0 together with both maps, so that no old entry matches a number given
// out again.
void TypingAnimationManager::ResetStatics() {
    TYPING_STRING_IDENTIFICATION = 0;
    TypingAnimationDictionaryForQueue.clear();
    GroupRunners().clear();
}

GameObject* TypingAnimationManager::Holder() {
    Runtime::RegisterStaticReset(&TypingAnimationManager::ResetStatics);
    Runtime& runtime = Runtime::Current();
    if (GameObject* holder = runtime.Find(kHolderName)) {
        return holder;
    }
    return runtime.CreateObject(std::string(kHolderName));
}

// Looks without creating the holder, so a search with no runtime or no holder yet just gives null.
// A negative number accepts any runner of that name.
TypingAnimation* TypingAnimationManager::FindRunner(std::string_view name, std::int32_t identification) {
    Runtime* runtime = Runtime::CurrentOrNull();
    GameObject* holder = runtime != nullptr ? runtime->Find(kHolderName) : nullptr;
    if (holder == nullptr) {
        return nullptr;
    }
    for (const auto& child : holder->children()) {
        // A finished runner may still hang here until its destruction is carried out, under the
        // same name as its group's next one.
        if (child->name != name || child->IsDestroyRequested()) {
            continue;
        }
        auto* runner = child->GetComponent<TypingAnimation>();
        if (runner != nullptr && (identification < 0 || runner->identification() == identification)) {
            return runner;
        }
    }
    return nullptr;
}

Text* TypingAnimationManager::TextOf(GameObject* object) {
    return object != nullptr ? object->GetComponent<Text>() : nullptr;
}

void TypingAnimationManager::StartRunner(const std::string& name,
                                         const TYPING_ANIMATION_INFORM_CLASS& request,
                                         std::int32_t identification, std::optional<std::string> groupCode) {
    // Object, name and component are in place under the holder before StartAnimation, because a
    // text that completes inside that call has its runner looked up by name and destroyed.
    GameObject* holder = Holder();
    GameObject* object = Runtime::Current().CreateObject(name, holder);
    auto* runner = object->AddComponent<TypingAnimation>();
    runner->StartAnimation(request.str, request.duration, request.mode, request.getNew,
                           request.sceneText.get(), identification, std::move(groupCode));
}

std::int32_t TypingAnimationManager::StartTypingAnimation(const std::string& str, float duration, int mode,
                                                          bool getNew, Text* sceneText) {
    if (sceneText == nullptr) {
        WarnMissingTarget("StartTypingAnimation");
    }
    // The number is taken before the runner starts: an empty text completes inside the start.
    const std::int32_t identification = TYPING_STRING_IDENTIFICATION++;
    TYPING_ANIMATION_INFORM_CLASS request{str, duration, mode, getNew, sceneText};
    StartRunner(std::string(kSingleRunnerPrefix) + std::to_string(identification), request, identification,
                std::nullopt);
    return identification;
}

std::int32_t TypingAnimationManager::StartTypingAnimation(const std::string& str, float duration, int mode,
                                                          bool getNew, GameObject* sceneTextObject) {
    return StartTypingAnimation(str, duration, mode, getNew, TextOf(sceneTextObject));
}

void TypingAnimationManager::StopTypingAnimation(std::int32_t animationId, bool clearText) {
    TypingAnimation* runner = FindRunner(std::string(kSingleRunnerPrefix) + std::to_string(animationId));
    if (runner != nullptr && clearText) {
        runner->clearText();
    }
}

void TypingAnimationManager::StartTypingAnimationQueue(const std::string& str, float duration, int mode,
                                                       bool getNew, Text* sceneText,
                                                       const std::string& groupCode) {
    if (sceneText == nullptr) {
        WarnMissingTarget("StartTypingAnimationQueue");
    }
    TYPING_ANIMATION_INFORM_CLASS request{str, duration, mode, getNew, sceneText};
    // A group's entry, even with an empty queue, means that a runner is typing for it; that runner
    // fetches this request when its turn comes.
    if (auto it = TypingAnimationDictionaryForQueue.find(groupCode);
        it != TypingAnimationDictionaryForQueue.end()) {
        it->second.push_back(std::move(request));
        return;
    }
    // The first request goes straight to the runner, so the queue holds only those that wait:
    // after three calls with one code, the first is typing and two are queued.
    TypingAnimationDictionaryForQueue.emplace(groupCode, std::deque<TYPING_ANIMATION_INFORM_CLASS>{});
    const std::int32_t identification = TYPING_STRING_IDENTIFICATION++;
    GroupRunners()[groupCode] = identification;
    StartRunner(groupCode, request, identification, groupCode);
}

void TypingAnimationManager::StartTypingAnimationQueue(const std::string& str, float duration, int mode,
                                                       bool getNew, GameObject* sceneTextObject,
                                                       const std::string& groupCode) {
    StartTypingAnimationQueue(str, duration, mode, getNew, TextOf(sceneTextObject), groupCode);
}

void TypingAnimationManager::StopTypingAnimationQueue(const std::string& groupCode, bool clearText) {
    // The entry in GroupRunners stays, so that the runner still typing can be found below; it
    // drops the entry when it finishes, unless a new group has taken the code over.
    TypingAnimationDictionaryForQueue.erase(groupCode);
    if (!clearText) {
        return;
    }
    const auto running = GroupRunners().find(groupCode);
    TypingAnimation* runner = FindRunner(groupCode, running != GroupRunners().end() ? running->second : -1);
    if (runner != nullptr) {
        runner->clearText();
    }
}

void TypingAnimationManager::EndTypingAnimation(std::int32_t identification) {
    if (TypingAnimation* runner =
            FindRunner(std::string(kSingleRunnerPrefix) + std::to_string(identification))) {
        Runtime::Current().Destroy(runner->gameObject());
    }
}

void TypingAnimationManager::NextTypingAnimationQueue(std::int32_t identification,
                                                      const std::string& groupCode) {
    // Done ahead of the returns below, so that the runner of a stopped group is removed too.
    if (TypingAnimation* finished = FindRunner(groupCode, identification)) {
        Runtime::Current().Destroy(finished->gameObject());
    }
    auto& runners = GroupRunners();
    const auto running = runners.find(groupCode);
    if (running == runners.end() || running->second != identification) {
        // The runner of a stopped group; a newer group of this code goes on by itself.
        return;
    }
    const auto group = TypingAnimationDictionaryForQueue.find(groupCode);
    if (group == TypingAnimationDictionaryForQueue.end()) {
        runners.erase(running);
        return;
    }
    // Nothing waits: with both entries gone, the next request of this code opens a new group and
    // starts at once.
    if (group->second.empty()) {
        TypingAnimationDictionaryForQueue.erase(group);
        runners.erase(running);
        return;
    }
    // Taken out of the queue before the start, because an empty text comes back into this method
    // from inside StartRunner and may erase the group.
    const TYPING_ANIMATION_INFORM_CLASS request = std::move(group->second.front());
    group->second.pop_front();
    const std::int32_t next = TYPING_STRING_IDENTIFICATION++;
    // Without the new number here first, a runner 5 that follows runner 4 and completes at once
    // would fail the check above and leave the group stuck.
    running->second = next;
    StartRunner(groupCode, request, next, groupCode);
}

void TypingAnimationManager::AbandonTypingAnimationQueue(std::int32_t identification,
                                                         const std::string& groupCode) {
    auto& runners = GroupRunners();
    const auto running = runners.find(groupCode);
    // A different number means that a newer runner owns the code, and its group must stay.
    if (running == runners.end() || running->second != identification) {
        return;
    }
    // Left in place, the queue entry would make later requests wait for a runner that no longer
    // exists.
    runners.erase(running);
    TypingAnimationDictionaryForQueue.erase(groupCode);
}

}  // namespace fry
