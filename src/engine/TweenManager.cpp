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
    tweens_.push_back(std::move(t));
    return TweenHandle(this, tweens_.back().id);
}

void TweenManager::Kill(const void* target) {
    for (auto& t : tweens_) {
        if (t.target == target) {
            t.dead = true;
        }
    }
}

void TweenManager::KillAll() {
    for (auto& t : tweens_) {
        t.dead = true;
    }
}

void TweenManager::Step(double gameDelta, double realDelta) {
    stepping_ = true;
    // Tweens created by a completion callback start with the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].dead) {
            continue;
        }
        if (tweens_[i].hasOwner && tweens_[i].ownerLife.expired()) {
            tweens_[i].dead = true;
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += t.realtime ? realDelta : gameDelta;
        const bool finished = t.duration <= 0.0 || t.elapsed + kEndTolerance >= t.duration;
        const float progress = finished ? 1.0f : static_cast<float>(t.elapsed / t.duration);
        auto apply = t.apply;  // the setter may add tweens and move the vector
        apply(Evaluate(t.ease, progress));
        if (finished) {
            tweens_[i].dead = true;
            auto done = std::move(tweens_[i].onComplete);
            if (done) {
                done();
            }
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    stepping_ = false;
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
    for (auto& t : tweens_) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace fry
