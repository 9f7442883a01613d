#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace fry {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;       // game or real time at which it may resume
    std::uint64_t frame = 0;  // frame in which it suspended; it resumes on a later one
    std::function<bool()> condition;
};

// A routine: a C++20 coroutine run by the frame loop. Its first step runs inside
// StartRoutine; after that it resumes in the routine phase of a frame once what it
// awaits is due: co_await NextFrame(), WaitSeconds(s) (game time), WaitRealtime(s)
// (real time) or WaitUntil(condition) (checked once per frame).
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_{};
};

namespace detail {
std::uint64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {
            RoutineWait::Kind::GameTime, detail::CurrentGameTime() + seconds, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    double seconds;
    explicit WaitRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {
            RoutineWait::Kind::RealTime, detail::CurrentRealTime() + seconds, detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

// Hand WaitUntil a named awaiter when its condition captures anything with a destructor
// (a shared_ptr, a string): g++ 12 destroys a capturing lambda written inside a co_await
// expression twice.
//     WaitUntil loaded([load] { return load->isDone; });
//     co_await loaded;
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {RoutineWait::Kind::Until, 0.0, detail::CurrentFrame(), std::move(condition)};
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine; an empty handle (id 0) names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace fry
