/*
 * Keeps tweens in reusable slots and advances them once per call of Step. Add takes a slot through
 * NewSlot and stores either a callback or a property; Step moves the elapsed time on, eases the
 * progress and hands it to Apply. Killing only sets a flag: the slot stays listed until Step meets
 * it and calls Release. The counts in liveByTarget_ rise in NewSlot and fall in MarkDead, which
 * lets Kill return early.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace fry {
namespace {
// Summed frame times can land a hair short of the duration: with a duration of 1, an elapsed
// 0.9999999999 counts as finished instead of costing another frame.
constexpr double kEndTolerance = 1e-9;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

std::uint32_t TweenManager::NewSlot(GameObject* owner, const void* target, float duration, Ease ease) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Tween>());
    }
    Tween& t = *slots_[slot];
    t.id = nextId_++;
    t.target = target;
    // Without an owner the life token is empty, and an empty token also reads as expired; this
    // flag lets Step tell the two apart.
    t.hasOwner = owner != nullptr;
    if (owner != nullptr) {
        t.ownerLife = owner->LifeToken();
    }
    t.duration = duration;
    t.elapsed = 0.0;
    t.ease = ease;
    t.realtime = false;
    t.dead = false;
    t.stepped = false;
    ++liveByTarget_[target];
    // Tweens made while the tweens run (by a setter or a completion) wait for the next
    // frame, so the running order never changes under a running setter.
    (stepping_ ? added_ : order_).push_back(slot);
    return slot;
}

TweenHandle TweenManager::Add(const void* target, GameObject* owner, float duration, Ease ease,
                              std::function<void(float)> apply) {
    const std::uint32_t slot = NewSlot(owner, target, duration, ease);
    Tween& t = *slots_[slot];
    t.apply = std::move(apply);
    return TweenHandle(this, t.id, slot);
}

TweenHandle TweenManager::Add(const Property& property, float duration, Ease ease) {
    // A colour or alpha tween is filed under its graphic but lives as long as the graphic's
    // object, so killing by graphic leaves the object's position and scale tweens running.
    const bool ofGraphic = property.kind == Property::Kind::Color || property.kind == Property::Kind::Alpha;
    const void* target = ofGraphic ? static_cast<const void*>(property.graphic) : property.object;
    GameObject* owner = ofGraphic ? property.graphic->gameObject() : property.object;
    const std::uint32_t slot = NewSlot(owner, target, duration, ease);
    Tween& t = *slots_[slot];
    t.property = property;
    return TweenHandle(this, t.id, slot);
}

std::array<float, 4> TweenManager::Read(const Property& p) {
    using Kind = Property::Kind;
    switch (p.kind) {
        case Kind::LocalPosition:
            return {p.object->localPosition.x, p.object->localPosition.y, p.object->localPosition.z, 0.0f};
        case Kind::LocalY:
            return {p.object->localPosition.y, 0.0f, 0.0f, 0.0f};
        case Kind::Position: {
            const Vec3 v = p.object->position();
            return {v.x, v.y, v.z, 0.0f};
        }
        case Kind::LocalScale:
            return {p.object->localScale.x, p.object->localScale.y, p.object->localScale.z, 0.0f};
        case Kind::Color:
            return {p.graphic->color.r, p.graphic->color.g, p.graphic->color.b, p.graphic->color.a};
        case Kind::Alpha:
            return {p.graphic->color.a, 0.0f, 0.0f, 0.0f};
    }
    return {};
}

void TweenManager::Apply(Tween& t, float progress) {
    // The callback is tested first because the property may be left over from an earlier use of
    // the slot.
    if (t.apply) {
        t.apply(progress);
        return;
    }
    using Kind = Property::Kind;
    Property& p = t.property;
    // Step sets stepped only after this call, so the start is read once, on the first pass, and
    // later passes keep it.
    if (!t.stepped && p.fromAtFirstStep) {
        p.from = Read(p);
    }
    const auto& a = p.from;
    const auto& b = p.to;
    // From 10 to 20 at eased progress 0.25 this gives 12.5.
    const auto at = [&](std::size_t i) { return Lerp(a[i], b[i], progress); };
    switch (p.kind) {
        case Kind::LocalPosition:
            p.object->localPosition = Vec3(at(0), at(1), at(2));
            break;
        case Kind::LocalY:
            p.object->localPosition.y = at(0);
            break;
        case Kind::Position:
            p.object->SetPosition(Vec3(at(0), at(1), at(2)));
            break;
        case Kind::LocalScale:
            p.object->localScale = Vec3(at(0), at(1), at(2));
            break;
        case Kind::Color:
            p.graphic->color = Color(at(0), at(1), at(2), at(3));
            break;
        case Kind::Alpha:
            p.graphic->color.a = at(0);
            break;
    }
}

void TweenManager::MarkDead(Tween& t) {
    // A second call must not lower the count again: with two tweens on one target it goes from 2
    // to 1, and then the entry is erased.
    if (t.dead) {
        return;
    }
    t.dead = true;
    if (auto it = liveByTarget_.find(t.target); it != liveByTarget_.end() && --it->second <= 0) {
        liveByTarget_.erase(it);
    }
}

void TweenManager::Release(std::uint32_t slot) {
    Tween& t = *slots_[slot];
    t.id = 0;
    t.apply = nullptr;
    t.onComplete = nullptr;
    t.ownerLife.reset();
    free_.push_back(slot);
}

void TweenManager::Kill(const void* target) {
    if (!liveByTarget_.contains(target)) {
        return;
    }
    for (const auto* list : {&order_, &added_}) {
        for (const std::uint32_t slot : *list) {
            Tween& t = *slots_[slot];
            if (t.target == target) {
                MarkDead(t);
            }
        }
    }
}

void TweenManager::KillAll() {
    for (const auto* list : {&order_, &added_}) {
        for (const std::uint32_t slot : *list) {
            // The flag is set directly because the counts are cleared together below; a later
            // MarkDead on these tweens returns early and leaves the counts of newer ones intact.
            slots_[slot]->dead = true;
        }
    }
    liveByTarget_.clear();
}

void TweenManager::Step(double gameDelta, double realDelta) {
    if (order_.empty() && added_.empty()) {
        return;
    }
    // One pass steps the live tweens and closes the gaps of those that end or were killed.
    stepping_ = true;
    // kept never passes i, so moving survivors forward overwrites only entries already visited.
    std::size_t kept = 0;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = order_[i];
        Tween& t = *slots_[slot];
        if (!t.dead && t.hasOwner && t.ownerLife.expired()) {
            MarkDead(t);
        }
        if (t.dead) {
            Release(slot);
            continue;
        }
        t.elapsed += t.realtime ? realDelta : gameDelta;
        // A duration of zero or less ends on the first step, which also keeps the division below
        // away from zero.
        const bool finished = t.duration <= 0.0 || t.elapsed + kEndTolerance >= t.duration;
        const float progress = finished ? 1.0f : static_cast<float>(t.elapsed / t.duration);
        Apply(t, Evaluate(t.ease, progress));
        t.stepped = true;
        if (!finished) {
            // A setter may have killed its own tween: it goes with the next pass.
            order_[kept++] = slot;
            continue;
        }
        MarkDead(t);
        // The callback is moved out before Release clears it, and it runs last because it may add
        // a tween that takes this very slot; t must not be used afterwards.
        auto done = std::move(t.onComplete);
        Release(slot);
        if (done) {
            done();
        }
    }
    order_.resize(kept);
    stepping_ = false;
    // Tweens killed before their first step are released here; the rest join behind the older
    // ones, which keeps creation order.
    for (const std::uint32_t slot : added_) {
        if (slots_[slot]->dead) {
            Release(slot);
        } else {
            order_.push_back(slot);
        }
    }
    added_.clear();
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&order_, &added_}) {
        for (const std::uint32_t slot : *list) {
            n += slots_[slot]->dead ? 0 : 1;
        }
    }
    return n;
}

int TweenManager::CountFor(const void* target) const {
    int n = 0;
    for (const auto* list : {&order_, &added_}) {
        for (const std::uint32_t slot : *list) {
            const Tween& t = *slots_[slot];
            n += !t.dead && t.target == target ? 1 : 0;
        }
    }
    return n;
}

TweenManager::Tween* TweenManager::Find(std::uint64_t id, std::uint32_t slot) {
    // Slots are reused but ids are not: a handle with id 7 for slot 3 finds nothing once slot 3
    // holds id 9.
    if (id == 0 || slot >= slots_.size() || slots_[slot]->id != id) {
        return nullptr;
    }
    return slots_[slot].get();
}

}  // namespace fry
