// The cost of reading JSON through the guard, per member of one wide object: it should stay
// flat from a thousand members to a hundred thousand (the library's own ordered reader looks
// each member up along the ones before it, so its cost per member grows with the width).
// And a save far beyond its bounds is refused before any reading.
#include <benchmark/benchmark.h>

#include <string>

#include "BuildSettings.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

namespace {

std::string WideObject(std::int64_t members) {
    std::string text = "{";
    for (std::int64_t i = 0; i < members; ++i) {
        text += (i == 0 ? "\"member" : ",\"member") + std::to_string(i) + "\":" + std::to_string(i * 7);
    }
    return text + "}";
}

constexpr fry::JsonGuard::Limits kRoomy{"a wide test object", std::size_t{1} << 30, std::size_t{1} << 24};

template <class Json>
void BM_GuardReadsAWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::JsonGuard::Parse<Json>(text, kRoomy));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GuardReadsAWideObject<nlohmann::ordered_json>)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_GuardReadsAWideObject<nlohmann::json>)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// What `fryshop-save check` and the game's load do with a sealed save of that many members,
// as an attacker or a broken tool might leave one: refused by its bounds before any reading
// (they took 0.08, 0.48, 7.5 and 48 s).
void BM_AWideSaveIsRefused(benchmark::State& state) {
    const std::string file = fry::SaveFileCodec::Seal(WideObject(state.range(0)), fry::build::kSavePassword);
    for (auto _ : state) {
        try {
            fry::RecordJson<fry::MainSave>::FromJson(
                fry::SaveFileCodec::Open(file, fry::build::kSavePassword));
            state.SkipWithError("the wide save was read");
            break;
        } catch (const fry::SaveFileError&) {
        }
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_AWideSaveIsRefused)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
