#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ease.h"
#include "engine/TweenHandle.h"

namespace fry {

class GameObject;
class Graphic;

// Runs the tweens of a runtime in the tween phase of each frame, in creation order.
// A tween applies eased progress to its target; it is dropped without completing when
// killed or when its owning object is destroyed.
//
// A busy shop runs thousands of short tweens a second, so they are cheap: the common ones
// (a position, a scale, a colour) are plain values applied in place, not callbacks; each
// lives in a slot that is reused once it ends; and each frame's pass closes the gaps the
// ended ones leave in the running order, so no pass walks past dead tweens.
class TweenManager {
  public:
    // What a tween without a callback moves, from `from` to `to` (x, y, z or r, g, b, a).
    struct Property {
        enum class Kind { LocalPosition, LocalY, Position, LocalScale, Color, Alpha };
        Kind kind = Kind::LocalPosition;
        // The object moved (positions, scale), or the graphic coloured (colour, alpha).
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        std::array<float, 4> from{};
        std::array<float, 4> to{};
        // Takes `from` from the target when the tween first steps, not when it is made.
        bool fromAtFirstStep = false;
    };

    // `apply` receives eased progress from 0 to 1; `target` is what Kill() matches.
    TweenHandle Add(const void* target, GameObject* owner, float duration, Ease ease,
                    std::function<void(float)> apply);
    // A tween of a property; Kill() matches its object, or its graphic.
    TweenHandle Add(const Property& property, float duration, Ease ease);
    void Kill(const void* target);
    void KillAll();
    void Step(double gameDelta, double realDelta);
    int ActiveCount() const;
    int CountFor(const void* target) const;

    // The current value of a property's target, in the order of Property::from.
    static std::array<float, 4> Read(const Property& property);

  private:
    friend class TweenHandle;
    struct Tween {
        // 0 while the slot is free.
        std::uint64_t id = 0;
        const void* target = nullptr;
        std::weak_ptr<const bool> ownerLife;
        bool hasOwner = false;
        double duration = 0.0;
        double elapsed = 0.0;
        Ease ease = Ease::Linear;
        bool realtime = false;
        bool dead = false;
        bool stepped = false;
        Property property;
        // Set for tweens made with a callback instead of a property.
        std::function<void(float)> apply;
        std::function<void()> onComplete;
    };
    Tween* Find(std::uint64_t id, std::uint32_t slot);
    std::uint32_t NewSlot(GameObject* owner, const void* target, float duration, Ease ease);
    void MarkDead(Tween& t);
    void Release(std::uint32_t slot);
    static void Apply(Tween& t, float progress);

    // Each tween stays in place while it runs: a slot made by a callback while the tweens
    // run leaves the others where they are.
    std::vector<std::unique_ptr<Tween>> slots_;
    std::vector<std::uint32_t> free_;
    // The running tweens' slots in creation order.
    std::vector<std::uint32_t> order_;
    // Tweens made while the tweens run wait for the next frame here.
    std::vector<std::uint32_t> added_;
    // Live tweens per target: most kills find none, and then need not look at every tween.
    std::unordered_map<const void*, int> liveByTarget_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace fry
