// The simulator's speed on the runs designers make. BM_GreedyYear is a whole 365-day run of
// the greedy bot from a new shop, on one core: everything a year does (the purchases, the
// frying, tens of millions of customers, the receipts, the autosaves, the date changes).
// BM_LateDay is one day of a late-game shop (the greedy bot's shop after 60 days: dozens of
// employees, thousands of like points), played as the simulator plays it and, for the game's
// own cost, with the view shown: the top bar's change figures, the flying pieces, the
// bubbles and the walk animations.
#include <benchmark/benchmark.h>

#include <string>

#include "Simulation.h"
#include "engine/Log.h"
#include "engine/headless/TempDir.h"

namespace {

fry::SimOptions Greedy(int days) {
    fry::SimOptions options;
    options.strategy = fry::Strategy(fry::Strategy::Kind::Greedy);
    options.days = days;
    options.seed = 7;
    options.progress = false;
    return options;
}

void BM_GreedyYear(benchmark::State& state) {
    fry::Log::SetConsoleLevel("off");
    constexpr int kDays = 365;
    for (auto _ : state) {
        fry::Simulation sim(Greedy(kDays));
        sim.Run();
    }
    state.counters["days/s"] = benchmark::Counter(
        static_cast<double>(kDays) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyYear)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// range(0): 1 to show the view.
void BM_LateDay(benchmark::State& state) {
    fry::Log::SetConsoleLevel("off");
    static const fry::TempDir dir;
    static const std::string late = [] {
        fry::SimOptions options = Greedy(60);
        options.saveFile = dir.File("late.save");
        fry::Simulation(options).Run();
        return options.saveFile;
    }();
    fry::SimOptions options = Greedy(1);
    options.startFile = late;
    options.showView = state.range(0) != 0;
    double frames = 0.0;
    for (auto _ : state) {
        fry::Simulation sim(options);
        sim.Run();
        frames += static_cast<double>(sim.frames());
    }
    state.counters["frames/day"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LateDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
