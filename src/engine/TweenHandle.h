#pragma once

#include <cstdint>
#include <functional>

namespace fry {

class TweenManager;

// Identifies a tween; lets the caller attach a completion callback after creating it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint64_t id, std::uint32_t slot)
        : manager_(manager), id_(id), slot_(slot) {}
    // Runs once when the tween reaches its end (not when it is killed).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Counts real time instead of game time.
    TweenHandle& SetRealtime(bool realtime = true);
    bool IsActive() const;
    std::uint64_t id() const { return id_; }

  private:
    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
    std::uint32_t slot_ = 0;
};

}  // namespace fry
