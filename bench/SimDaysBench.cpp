// Simulated shop days per second: the simulator's fryer bot playing the real shop scene
// headless, from a shop of 100 and of 2,000 like points with the gold to stock up for its
// customers. The figure includes everything a day does: the purchase, the frying, the
// customers, the receipt, the autosaves and the date change.
#include <benchmark/benchmark.h>

#include <string>

#include "BuildSettings.h"
#include "Simulation.h"
#include "engine/headless/TempDir.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"

namespace {

using fry::MainSave;

void BM_SimulatedDays(benchmark::State& state) {
    constexpr int kDays = 5;
    fry::TempDir dir;
    MainSave record;
    record.Init();
    record.shopName = "Bench";
    record.likePoint = static_cast<int>(state.range(0));
    record.gold = 1e9;
    const std::string start = dir.File("start.save");
    fry::Simulation::WriteTextFile(start, fry::SaveFileCodec::Seal(fry::RecordJson<MainSave>::ToText(record),
                                                                   fry::build::kSavePassword));
    fry::SimOptions options;
    options.days = kDays;
    options.progress = false;
    options.startFile = start;
    double frames = 0.0;
    for (auto _ : state) {
        fry::Simulation sim(options);
        sim.Run();
        frames += static_cast<double>(sim.frames());
    }
    state.counters["days/s"] = benchmark::Counter(
        static_cast<double>(kDays) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/day"] = frames / (kDays * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SimulatedDays)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
