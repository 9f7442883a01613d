#include "engine/ActionList.h"

#include <algorithm>

namespace fry {

bool ActionList::Remove(const Action& action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) {
        return false;
    }
    actions_.erase(it);
    return true;
}

bool ActionList::Contains(const Action& action) const {
    return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void ActionList::Run() {
    // Index walk with a fresh length at each step: actions may add to or remove from
    // this list while it runs.
    std::size_t i = 0;
    while (i < actions_.size()) {
        if (actions_[i].OwnerGone()) {
            actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Action current = actions_[i];
        current.Invoke();
        ++i;
    }
}

}  // namespace fry
