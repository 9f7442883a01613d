#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ease.h"

namespace fry {

class GameObject;

// Identifies a tween; lets the caller attach a completion callback after creating it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(class TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
    // Runs once when the tween reaches its end (not when it is killed).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Counts real time instead of game time.
    TweenHandle& SetRealtime(bool realtime = true);
    bool IsActive() const;
    std::uint64_t id() const { return id_; }

  private:
    class TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

// Runs the tweens of a runtime in the tween phase of each frame, in creation order.
// A tween applies eased progress to its target through a setter; it is dropped without
// completing when killed or when its owning object is destroyed.
class TweenManager {
  public:
    // `apply` receives eased progress from 0 to 1; `target` is what Kill() matches.
    TweenHandle Add(const void* target, GameObject* owner, float duration, Ease ease,
                    std::function<void(float)> apply);
    void Kill(const void* target);
    void KillAll();
    void Step(double gameDelta, double realDelta);
    int ActiveCount() const;
    int CountFor(const void* target) const;

  private:
    friend class TweenHandle;
    struct Tween {
        std::uint64_t id = 0;
        const void* target = nullptr;
        std::weak_ptr<const bool> ownerLife;
        bool hasOwner = false;
        double duration = 0.0;
        double elapsed = 0.0;
        Ease ease = Ease::Linear;
        bool realtime = false;
        bool dead = false;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
    };
    Tween* Find(std::uint64_t id);
    void MarkDead(Tween& t);

    std::vector<Tween> tweens_;
    std::vector<Tween> added_;
    // Live tweens per target: most kills find none, and then need not look at every tween.
    std::unordered_map<const void*, int> liveByTarget_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace fry
