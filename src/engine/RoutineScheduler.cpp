/*
 * Keeps each started coroutine as an entry in entries_ and resumes it from Step when its wait is
 * due. New ids only grow and entries are appended, so the vector stays sorted by id. Start and
 * Step both go through Resume, which copies the new wait out of the promise and hands an ended or
 * stopped routine to Finish. Finish frees the coroutine but leaves its entry behind; Compact
 * erases such entries, and Step and StopAll call it only while depth_ is zero.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace fry {
RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(GameObject* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    Entry e;
    e.id = nextId_++;
    e.handle = h;
    e.owner = owner;
    if (owner != nullptr) {
        // The weak token tells later whether the owner still exists, without touching the owner
        // pointer.
        e.ownerLife = owner->LifeToken();
    }
    const std::uint64_t id = e.id;
    entries_.push_back(std::move(e));
    // The first step runs inside Start. Look the entry up again afterwards: the step may
    // start other routines and grow the vector.
    Resume(entries_.back());
    // A routine that ended in its first step still has its entry here, but Finish has cleared the
    // handle.
    const Entry* after = FindEntry(id);
    if (after == nullptr || !after->handle) {
        return {};
    }
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(Entry& entry) {
    // Copied out because the entry reference may dangle once the routine has started others.
    const std::uint64_t id = entry.id;
    Routine::Handle h = entry.handle;
    entry.running = true;
    ++depth_;
    h.resume();
    --depth_;
    // Re-find: the vector may have grown while the routine ran.
    Entry* e = FindEntry(id);
    e->running = false;
    // final_suspend suspends too, so the promise is still readable after the routine has ended;
    // Finish must come later.
    const RoutineWait& wait = h.promise().wait;
    e->waitKind = wait.kind;
    e->waitFrame = wait.frame;
    e->waitUntil = wait.until;
    // The exception is rethrown only to read its message; it ends this routine and not the
    // caller's walk.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Routine failed: ") + ex.what());
        } catch (...) {
            Log::Exception("Routine failed with an unknown error");
        }
        e->stopped = true;
    }
    // Stopped may also have been set by Stop while the routine ran; this is where that deferred
    // stop is carried out.
    if (h.done() || e->stopped) {
        Finish(*e);
    }
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    e.stopped = true;
    dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = FindEntry(handle.id);
    if (e == nullptr || e->stopped) {
        return;
    }
    e->stopped = true;
    dirty_ = true;
    if (!e->running) {
        Finish(*e);
    }
}

// A suspended routine counts as running; one that Stop has marked does not, even while its step is
// still executing.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle.id);
    return e != nullptr && !e->stopped && e->handle;
}

void RoutineScheduler::StopInactive() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.owner == nullptr) {
            continue;
        }
        // The token is tested first, since an expired one means owner must not be dereferenced.
        if (e.ownerLife.expired() || !e.owner->activeInHierarchy()) {
            Stop(RoutineHandle{e.id});
        }
    }
}

void RoutineScheduler::StopOwnedBy(const GameObject* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].stopped && entries_[i].owner == owner) {
            Stop(RoutineHandle{entries_[i].id});
        }
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].stopped) {
            Stop(RoutineHandle{entries_[i].id});
        }
    }
    // When called from inside a routine, the entries stay in place for the walk further up.
    if (depth_ == 0) {
        Compact();
    }
}

// The condition stays in the promise instead of being copied into the entry; an empty one counts
// as met.
bool RoutineScheduler::ConditionHolds(const Entry& e) {
    const std::function<bool()>& condition = e.handle.promise().wait.condition;
    return !condition || condition();
}

void RoutineScheduler::Step(std::uint64_t frame, double gameTime, double realTime) {
    // Only the routines that exist when the phase begins are looked at; routines
    // started during it have already run their first step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.handle) {
            continue;
        }
        if (e.owner != nullptr && (e.ownerLife.expired() || !e.owner->activeInHierarchy())) {
            Stop(RoutineHandle{e.id});
            continue;
        }
        // No routine resumes in the frame it suspended in.
        if (frame > e.waitFrame && IsDue(e, gameTime, realTime)) {
            Resume(e);
        }
    }
    if (depth_ == 0) {
        Compact();
    }
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

// The pointer holds only until entries_ grows or is compacted.
RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    if (id == 0) {
        return nullptr;
    }
    // Entries stay sorted by id, so a binary search finds them.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return (it != entries_.end() && it->id == id) ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::Compact() {
    if (!dirty_) {
        return;
    }
    // Erasing keeps the order of the remaining ids, on which FindEntry's search depends.
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle && !e.running; });
    dirty_ = false;
}

}  // namespace fry
