/*
 * Measures what one engine frame costs, first with no objects and then with chosen numbers of
 * updating components and waiting routines. Each benchmark builds its own Runtime and steps it
 * through a HeadlessDriver. One Step before the timed loop keeps the start-up work out of the
 * figures; after that, each iteration is one frame.
 */
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Runtime.h"

namespace {

class Ticker : public fry::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Waits far longer than the benchmark runs, so each frame only checks that it is not due.
class Waiter : public fry::Component {
  public:
    void Start() override { StartRoutine(Wait()); }

  private:
    fry::Routine Wait() { co_await fry::WaitSeconds(1e9); }
};

void BM_EmptyFrame(benchmark::State& state) {
    fry::Runtime runtime;
    fry::HeadlessDriver driver(runtime);
    driver.Step();
    for (auto _ : state) {
        driver.Step();
    }
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatesAndRoutines(benchmark::State& state) {
    const auto updaters = static_cast<int>(state.range(0));
    const auto waiters = static_cast<int>(state.range(1));
    fry::Runtime runtime;
    fry::HeadlessDriver driver(runtime);
    for (int i = 0; i < updaters; ++i) {
        runtime.CreateObject("ticker")->AddComponent<Ticker>();
    }
    for (int i = 0; i < waiters; ++i) {
        runtime.CreateObject("waiter")->AddComponent<Waiter>();
    }
    driver.Step();  // runs the Starts, which begin the routines
    for (auto _ : state) {
        driver.Step();
    }
    state.counters["routines"] = runtime.routines().Count();
}
// The pairs are updaters, then waiters: both loads together, then each alone, so a slowdown can be
// put down to one or the other.
BENCHMARK(BM_FrameWithUpdatesAndRoutines)->Args({1000, 100})->Args({0, 100})->Args({1000, 0});

}  // namespace

BENCHMARK_MAIN();
