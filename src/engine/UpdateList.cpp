/*
 * Uses the slot number stored in each component to add and remove it without a search, ignoring a
 * repeated Add or Remove.
 */
#include "engine/UpdateList.h"

#include "engine/Component.h"

namespace fry {

void UpdateList::Add(Component* c) {
    if (c->*slot_ != kNoSlot) {
        return;
    }
    c->*slot_ = items_.size();
    items_.push_back(c);
}

void UpdateList::Remove(Component* c) {
    if (c->*slot_ == kNoSlot) {
        return;
    }
    items_[c->*slot_] = nullptr;
    c->*slot_ = kNoSlot;
    ++holes_;
}

void UpdateList::CloseHoles() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r) {
        if (Component* c = items_[r]) {
            // In [A, null, C], C moves from place 2 to 1, and its stored slot must follow.
            c->*slot_ = w;
            items_[w++] = c;
        }
    }
    items_.resize(w);
    holes_ = 0;
}

}  // namespace fry
