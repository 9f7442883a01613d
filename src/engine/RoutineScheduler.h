#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace fry {

class GameObject;

// Runs the routines of all components. Stopping a routine that is running right now
// takes effect when it next suspends; its frame is never destroyed under it.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Takes the routine, runs its first step at once and returns its handle (empty when
    // the routine ended in that first step or there was nothing to run).
    RoutineHandle Start(GameObject* owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;

    // Stops every routine whose owner is gone or no longer active in the hierarchy.
    void StopInactive();
    void StopOwnedBy(const GameObject* owner);
    void StopAll();

    // The routine phase of a frame: resumes every routine whose wait is due.
    void Step(std::uint64_t frame, double gameTime, double realTime);

    int Count() const;

  private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle{};
        GameObject* owner = nullptr;
        std::weak_ptr<const bool> ownerLife;
        // What the routine waits for, copied from its promise each time it suspends, so
        // that the frame's walk finds it beside the rest (a wait only changes in a step).
        RoutineWait::Kind waitKind = RoutineWait::Kind::NextFrame;
        std::uint64_t waitFrame = 0;
        double waitUntil = 0.0;
        bool running = false;
        bool stopped = false;
    };

    // Whether the wait is over, in a frame after the one it began in.
    // Waits are compared with a small tolerance so that a wait of exactly n frames does
    // not slip a frame because of rounding (a third of a second is 20 frames at 60 Hz).
    static constexpr double kTimeTolerance = 1e-6;

    // Asked of every waiting routine every frame: inline, but for a condition's call.
    static bool IsDue(const Entry& e, double gameTime, double realTime) {
        switch (e.waitKind) {
            case RoutineWait::Kind::NextFrame:
                return true;
            case RoutineWait::Kind::GameTime:
                return gameTime + kTimeTolerance >= e.waitUntil;
            case RoutineWait::Kind::RealTime:
                return realTime + kTimeTolerance >= e.waitUntil;
            case RoutineWait::Kind::Until:
                return ConditionHolds(e);
        }
        return false;
    }
    static bool ConditionHolds(const Entry& e);
    void Resume(Entry& e);
    void Finish(Entry& e);
    Entry* FindEntry(std::uint64_t id);
    const Entry* FindEntry(std::uint64_t id) const;
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while routines are being resumed
    bool dirty_ = false;
};

}  // namespace fry
