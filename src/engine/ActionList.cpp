#include "engine/ActionList.h"

#include <algorithm>

namespace fry {
namespace {
// Between runs, the marked entries are swept out once they outnumber the others by this
// many, so that a list that is seldom run does not grow without bound.
constexpr std::size_t kSweepSlack = 32;
}  // namespace

ActionList::Places& ActionList::places() const {
    if (placesStale_) {
        places_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].removed) {
                places_[entries_[i].action.key()].push_back(i);
            }
        }
        placesStale_ = false;
    }
    return places_;
}

void ActionList::Add(const Action& action) {
    if (!placesStale_) {
        places_[action.key()].push_back(entries_.size());
    }
    entries_.push_back({action, false});
}

bool ActionList::Remove(const Action& action) {
    Places& places = this->places();
    const auto it = places.find(action.key());
    if (it == places.end() || it->second.empty()) {
        return false;
    }
    const std::size_t i = it->second.front();
    if (running_ > 0) {
        EraseAt(i);
        return true;
    }
    // The emptied key stays until the places are next rebuilt: the same figure comes back.
    it->second.erase(it->second.begin());
    entries_[i].removed = true;
    ++removed_;
    if (removed_ > entries_.size() - removed_ + kSweepSlack) {
        Sweep();
    }
    return true;
}

void ActionList::EraseAt(std::size_t i) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    placesStale_ = true;
}

void ActionList::Clear() {
    entries_.clear();
    removed_ = 0;
    places_.clear();
    placesStale_ = false;
}

bool ActionList::Contains(const Action& action) const {
    const Places& places = this->places();
    const auto it = places.find(action.key());
    return it != places.end() && !it->second.empty();
}

void ActionList::Sweep() {
    if (removed_ == 0 || running_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    removed_ = 0;
    placesStale_ = true;
}

void ActionList::Run() {
    Sweep();
    struct Running {
        int& depth;
        explicit Running(int& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(running_);
    // Index walk with a fresh length at each step: actions may add to or remove from
    // this list while it runs.
    std::size_t i = 0;
    while (i < entries_.size()) {
        if (entries_[i].action.OwnerGone()) {
            EraseAt(i);
            continue;
        }
        Action current = entries_[i].action;
        current.Invoke();
        ++i;
    }
}

}  // namespace fry
