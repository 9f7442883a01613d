#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace fry {

// An ordered list of actions run as a broadcast. Running walks the list from the first
// entry to the last; an entry whose owner is gone is removed instead of run, and the
// walk continues with the entry that moved into its place. Entries added while the
// list runs are run in the same walk.
//
// Lists such as the pause broadcast hold an entry per figure on the street, which come and
// go all evening, so adding, finding and removing cost the same however long the list is:
// an entry removed between runs is only marked, and the marks are swept out when the list
// next runs, so that every run sees the list exactly as if each had been taken out at once.
// What changes the list while it runs does so at once, as the walk above expects.
class ActionList {
  public:
    void Add(const Action& action);
    // Removes the first entry equal to the action; returns whether one was found.
    bool Remove(const Action& action);
    void Clear();
    void Run();

    int Count() const { return static_cast<int>(entries_.size() - removed_); }
    bool Contains(const Action& action) const;

  private:
    struct Entry {
        Action action;
        bool removed = false;
    };
    using Places = std::unordered_map<Action::Key, std::vector<std::size_t>, Action::KeyHash>;

    // Takes the marked entries out; not while the list runs.
    void Sweep();
    // The places of the entries that are not marked, by their key, in list order.
    Places& places() const;
    void EraseAt(std::size_t i);

    std::vector<Entry> entries_;
    std::size_t removed_ = 0;
    int running_ = 0;
    mutable Places places_;
    // The places are rebuilt from the entries before their next use.
    mutable bool placesStale_ = false;
};

}  // namespace fry
