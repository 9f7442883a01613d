// The cost of a crowd: an evening of the real shop, headless as the simulator plays it, with
// about 10, 50 and 200 figures on the street at once. The game brings at most one figure per
// 0.3 s (a figure stands for several customers beyond that), so the benchmark shortens that gap
// on the live manager until the street holds the crowd asked for; the shop has stock for the
// whole evening. The cost per figure and frame should stay the same from 10 figures to 200:
// what each figure costs (its walk, its purchase, its coming and going through the pool and the
// pause lists) must not grow with the others.
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "HeadlessGame.h"
#include "PlayerHand.h"
#include "Simulation.h"
#include "engine/JsonGuard.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "scenes/TitleScene.h"
#include "sim/CustomerManager.h"
#include "state/SaveFileCodec.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A named shop whose chicken for the evening is bought: plenty fried, and like points high
// enough that figures come as often as the benchmark lets them.
const std::string& CrowdRecord() {
    static const std::string text = [] {
        fry::SimOptions options;
        options.strategy = fry::Strategy(fry::Strategy::Kind::Fryer);
        options.days = 1;
        options.seed = 3;
        options.progress = false;
        fry::Simulation sim(options);
        sim.Run();
        auto record =
            fry::JsonGuard::Parse<nlohmann::ordered_json>(sim.FinalRecord(), fry::SaveFileCodec::kJsonLimits);
        record["likePoint"] = 9000;
        record["friedChicken"] = 1e12;
        record["isChickenBuy"] = true;
        return record.dump();
    }();
    return text;
}

// The frames a figure takes to walk the street, on average over its speeds (0.01 to 0.03 world
// units a frame over 6.72 units: 6.72 x ln 3 / 0.02).
constexpr double kWalkFrames = 369.0;

// range(0): the figures on the street.
void BM_StreetCrowd(benchmark::State& state) {
    fry::Log::SetConsoleLevel("off");
    const double wanted = static_cast<double>(state.range(0));
    double figureFrames = 0.0;
    double frames = 0.0;
    double cpu = 0.0;
    // Made before the shop's runtime: the run that makes it has a runtime of its own.
    const std::string& record = CrowdRecord();
    for (auto _ : state) {
        fry::HeadlessGame::Options options;
        options.seed = 11;
        fry::HeadlessGame game(options);
        game.PlaceRecord(record);
        game.Start();
        fry::PlayerHand hand(game);
        hand.Step();
        hand.Click(fry::TitleScene::Element::TouchButton);
        hand.StepSeconds(3.0);
        if (fry::CustomerManager::instance == nullptr) {
            state.SkipWithError("the shop did not open");
            return;
        }
        fry::CustomerManager::instance->customerZipTime = static_cast<float>(kWalkFrames / wanted / 60.0);
        // The street fills up over a walk's length.
        hand.StepSeconds(15.0);
        double seconds = 0.0;
        for (int second = 0; second < 30; ++second) {
            figureFrames += 60.0 * static_cast<double>(game.rt().FindGameObjectsWithTag("customer").size());
            const double start = ThreadSeconds();
            game.h().Step(60);
            seconds += ThreadSeconds() - start;
        }
        frames += 30.0 * 60.0;
        cpu += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["figures"] = figureFrames / frames;
    state.counters["us/frame"] = cpu / frames * 1e6;
    state.counters["ns/figure/frame"] = cpu / figureFrames * 1e9;
}
BENCHMARK(BM_StreetCrowd)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
