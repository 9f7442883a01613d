#pragma once

#include <vector>

#include "engine/Action.h"

namespace fry {

// An ordered list of actions run as a broadcast. Running walks the list from the first
// entry to the last; an entry whose owner is gone is removed instead of run, and the
// walk continues with the entry that moved into its place. Entries added while the
// list runs are run in the same walk.
class ActionList {
  public:
    void Add(const Action& action) { actions_.push_back(action); }
    // Removes the first entry equal to the action; returns whether one was found.
    bool Remove(const Action& action);
    void Clear() { actions_.clear(); }
    void Run();

    int Count() const { return static_cast<int>(actions_.size()); }
    bool Contains(const Action& action) const;
    const std::vector<Action>& Entries() const { return actions_; }

  private:
    std::vector<Action> actions_;
};

}  // namespace fry
