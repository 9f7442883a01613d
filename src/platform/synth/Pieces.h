#pragma once

#include <utility>

#include "engine/Coroutine.h"

namespace fry::synth {

// The work of making a clip, stopping after each piece of it (co_yield) so that it can be
// spread over frames; resumed until it is done. A maker that calls another resumes it,
// stopping where it stops.
class Pieces {
  public:
    struct promise_type {
        Pieces get_return_object() {
            return Pieces(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Pieces(Pieces&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    Pieces& operator=(Pieces&&) = delete;
    ~Pieces() {
        if (handle_) {
            handle_.destroy();
        }
    }

    // Does the next piece; false once the work is done.
    bool Resume() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.resume();
        return !handle_.done();
    }

  private:
    explicit Pieces(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
    coro::coroutine_handle<promise_type> handle_;
};

}  // namespace fry::synth
