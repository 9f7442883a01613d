#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace fry {
namespace {
constexpr double kEndTolerance = 1e-9;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (manager_ != nullptr) {
        if (auto* t = manager_->Find(id_)) {
            t->onComplete = std::move(callback);
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealtime(bool realtime) {
    if (manager_ != nullptr) {
        if (auto* t = manager_->Find(id_)) {
            t->realtime = realtime;
        }
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    if (manager_ == nullptr) {
        return false;
    }
    auto* t = manager_->Find(id_);
    return t != nullptr && !t->dead;
}

TweenHandle TweenManager::Add(const void* target, GameObject* owner, float duration, Ease ease,
                              std::function<void(float)> apply) {
    Tween t;
    t.id = nextId_++;
    t.target = target;
    if (owner != nullptr) {
        t.ownerLife = owner->LifeToken();
        t.hasOwner = true;
    }
    t.duration = duration;
    t.ease = ease;
    t.apply = std::move(apply);
    const std::uint64_t id = t.id;
    ++liveByTarget_[target];
    // Tweens made while the tweens run (by a setter or a completion) wait for the next frame
    // in a list of their own, so the running list never moves under a running setter.
    (stepping_ ? added_ : tweens_).push_back(std::move(t));
    return TweenHandle(this, id);
}

void TweenManager::MarkDead(Tween& t) {
    if (t.dead) {
        return;
    }
    t.dead = true;
    if (auto it = liveByTarget_.find(t.target); it != liveByTarget_.end() && --it->second <= 0) {
        liveByTarget_.erase(it);
    }
}

void TweenManager::Kill(const void* target) {
    if (!liveByTarget_.contains(target)) {
        return;
    }
    for (auto* list : {&tweens_, &added_}) {
        for (auto& t : *list) {
            if (t.target == target) {
                MarkDead(t);
            }
        }
    }
}

void TweenManager::KillAll() {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& t : *list) {
            t.dead = true;
        }
    }
    liveByTarget_.clear();
}

void TweenManager::Step(double gameDelta, double realDelta) {
    // A dead tween lets go of its setter and callback when the pass meets it, as if it were
    // removed; the list itself is compacted only once the dead outnumber the live, so that a
    // busy frame does not move every tween behind each one that ended.
    const auto release = [](Tween& t) {
        if (t.apply) {
            t.apply = nullptr;
            t.onComplete = nullptr;
            t.ownerLife.reset();
        }
    };
    std::size_t deadCount = 0;
    stepping_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (!t.dead && t.hasOwner && t.ownerLife.expired()) {
            MarkDead(t);
        }
        if (t.dead) {
            ++deadCount;
            release(t);
            continue;
        }
        t.elapsed += t.realtime ? realDelta : gameDelta;
        const bool finished = t.duration <= 0.0 || t.elapsed + kEndTolerance >= t.duration;
        const float progress = finished ? 1.0f : static_cast<float>(t.elapsed / t.duration);
        t.apply(Evaluate(t.ease, progress));
        if (finished) {
            MarkDead(t);
            ++deadCount;
            auto done = std::move(t.onComplete);
            if (done) {
                done();
            }
            release(t);
        }
    }
    stepping_ = false;
    if (deadCount * 2 > tweens_.size()) {
        std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    }
    for (auto& t : added_) {
        if (!t.dead) {
            tweens_.push_back(std::move(t));
        }
    }
    added_.clear();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

int TweenManager::CountFor(const void* target) const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [target](const Tween& t) { return !t.dead && t.target == target; }));
}

TweenManager::Tween* TweenManager::Find(std::uint64_t id) {
    // Newest first: a handle is mostly used right after its tween was made.
    for (auto* list : {&added_, &tweens_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->id == id) {
                return &*it;
            }
        }
    }
    return nullptr;
}

}  // namespace fry
