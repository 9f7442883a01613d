#pragma once

#include <cstddef>
#include <vector>

namespace fry {

class Component;

// The components one per-frame walk visits (Update, or FixedUpdate), in the order they
// were enabled. Removal leaves a hole that the next compaction closes, so a walk in
// progress is never disturbed; each component remembers its place through `slot`.
class UpdateList {
  public:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    explicit UpdateList(std::size_t Component::*slot) : slot_(slot) {}

    void Add(Component* c);
    void Remove(Component* c);
    // Closes the holes; not while a walk is running. After every walk, most often with none.
    void Compact() {
        if (holes_ != 0) {
            CloseHoles();
        }
    }

    std::size_t size() const { return items_.size(); }
    Component* operator[](std::size_t i) const { return items_[i]; }

    // The walk of a run for Component::UpdatesInRuns: from `from` on, the T::Update of each
    // started entry, in the list's order, until an entry of another kind or `to`; entries
    // that leave the list meanwhile are skipped, as the frame's walk skips them. Returns
    // where the run ends.
    // Defined in Component.h, where an entry's kind can be read.
    template <class T>
    static std::size_t UpdateRun(UpdateList& list, std::size_t from, std::size_t to);

  private:
    void CloseHoles();

    std::size_t Component::*slot_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
};

}  // namespace fry
