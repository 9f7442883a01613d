/*
 * Times the functions that turn an amount into display text. Three benchmarks walk through one
 * shared table of eight amounts, so each reports an average over small, large and negative values.
 * The fourth repeats a single large amount, which keeps its cost from being hidden in such an
 * average. Each result goes to DoNotOptimize so that the compiler cannot drop the call.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "core/ToStringWithUnit.h"

namespace {

// Amounts of the sizes the game shows: small change, shop takings, late-game fortunes.
constexpr std::array<double, 8> kAmounts{0.4,       999.0,      1234.56, 12345.0,
                                         1234567.0, 16000000.0, 2.5e12,  -2500.0};

void BM_GetValueForIndicator(benchmark::State& state) {
    // Only ever grows; the remainder turns 8 back into index 0.
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fry::ToStringWithUnit::GetValueForIndicator(kAmounts[i++ % kAmounts.size()]));
    }
}
BENCHMARK(BM_GetValueForIndicator);

void BM_GetValueWithUnit(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::ToStringWithUnit::GetValueWithUnit(kAmounts[i++ % kAmounts.size()]));
    }
}
BENCHMARK(BM_GetValueWithUnit);

void BM_GetValueWithUnit2(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::ToStringWithUnit::GetValueWithUnit2(kAmounts[i++ % kAmounts.size()]));
    }
}
BENCHMARK(BM_GetValueWithUnit2);

// The slowest case: five divisions, each formatting its quotient.
void BM_GetValueWithUnitLargest(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::ToStringWithUnit::GetValueWithUnit(1.234567e15));
    }
}
BENCHMARK(BM_GetValueWithUnitLargest);

}  // namespace

BENCHMARK_MAIN();
