/*
 * Reaches a tween by id and slot on each call, never by a kept pointer. Once the tween's slot is
 * released, the setters do nothing but still return the handle for chaining.
 */
#include "engine/TweenHandle.h"

#include <utility>

#include "engine/TweenManager.h"

namespace fry {

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (manager_ != nullptr) {
        if (auto* t = manager_->Find(id_, slot_)) {
            t->onComplete = std::move(callback);
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealtime(bool realtime) {
    if (manager_ != nullptr) {
        if (auto* t = manager_->Find(id_, slot_)) {
            t->realtime = realtime;
        }
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    if (manager_ == nullptr) {
        return false;
    }
    auto* t = manager_->Find(id_, slot_);
    // A killed tween keeps its slot until a later pass.
    return t != nullptr && !t->dead;
}

}  // namespace fry
