// The simulator's speed on the runs designers make. BM_GreedyYear is a whole 365-day run of
// the greedy bot from a new shop, on one core: everything a year does (the purchases, the
// frying, tens of millions of customers, the receipts, the autosaves, the date changes).
// BM_LateDay is one day of a late-game shop (the greedy bot's shop after 60 days: dozens of
// employees, thousands of like points), played as the simulator plays it and, for the game's
// own cost, with the view shown: the top bar's change figures, the flying pieces, the
// bubbles and the walk animations. BM_YearAgainstTheRules plays the same year and then the
// rules alone over its days (RulesModel: no engine, no view, no bot), on the same core in
// the same run, and tells the simulator's processor time as a multiple of that floor.
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "RulesModel.h"
#include "Simulation.h"
#include "core/Calendar.h"
#include "engine/Log.h"
#include "engine/headless/TempDir.h"
#include "rules/BuildingEffects.h"
#include "rules/ChefEffects.h"
#include "state/MainSave.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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

// The shop of each evening of a real run, as the rules need it: the like points it opened
// with, the stock it sold (the bot buys what it expects to sell), its levels and buffs.
fry::bench::RulesModel::Day Evening(const fry::DayReport& d, const fry::MainSave& after, std::int32_t likes) {
    fry::bench::RulesModel::Day day;
    day.likePoint = likes;
    day.chickenPrice = after.chickenPrice;
    day.rawChicken = d.soldOut ? d.sold : d.sold * 1.1 + 2.0;
    day.fryingLevel = d.fryingLevel;
    day.employeeCount = d.employeeCount;
    day.employeeLevel = d.employeeLevel;
    day.likeEventChance = fry::ChefEffects::ChefEffect(fry::ChefEffects::kLikeEventChance, d.chefLevel);
    day.chefSaleBonus = fry::ChefEffects::ChefEffect(fry::ChefEffects::kSaleBonus, d.chefLevel);
    day.employeeCost = fry::ChefEffects::ChefEffect(fry::ChefEffects::kEmployeeCost, d.chefLevel);
    day.buildingSaleBonus =
        fry::BuildingEffects::BuildingEffect(fry::BuildingEffects::kSaleBonus, d.building);
    day.buildingLikeBonus =
        fry::BuildingEffects::BuildingEffect(fry::BuildingEffects::kLikeBonus, d.building);
    const auto buff = [&](std::size_t i) {
        return i < after.buffLeftDays.size() && after.buffLeftDays[i] > 0;
    };
    day.fryingBuff = buff(0);
    day.employeeBuff = buff(1);
    day.likeBuff = buff(2);
    day.priceBuff = buff(3);
    day.monthEnd = fry::Calendar::IsEndOfMonth(d.date);
    return day;
}

void BM_YearAgainstTheRules(benchmark::State& state) {
    fry::Log::SetConsoleLevel("off");
    constexpr int kDays = 365;
    for (auto _ : state) {
        std::vector<fry::bench::RulesModel::Day> evenings;
        std::int32_t likes = fry::MainSave().likePoint;
        fry::Simulation sim(Greedy(kDays));
        const double simStart = ThreadSeconds();
        sim.Run([&](const fry::DayReport& d) {
            evenings.push_back(Evening(d, fry::HeadlessGame::record(), likes));
            likes = d.likePoint;
        });
        const double simSeconds = ThreadSeconds() - simStart;

        fry::bench::RulesModel rules(7);
        double sold = 0.0;
        std::uint64_t frames = 0;
        const double rulesStart = ThreadSeconds();
        for (const auto& evening : evenings) {
            const auto e = rules.Play(evening);
            sold += e.sold;
            frames += e.frames;
            benchmark::DoNotOptimize(e.look + e.pieceX);
        }
        const double rulesSeconds = ThreadSeconds() - rulesStart;
        benchmark::DoNotOptimize(sold);
        state.SetIterationTime(simSeconds);
        state.counters["sim_cpu_s"] = simSeconds;
        state.counters["rules_cpu_s"] = rulesSeconds;
        state.counters["x_rules"] = simSeconds / rulesSeconds;
        state.counters["sim_frames"] = static_cast<double>(sim.frames());
        state.counters["rules_frames"] = static_cast<double>(frames);
        state.counters["sim_sold"] = [&] {
            double s = 0.0;
            for (const auto& d : sim.days()) {
                s += d.sold;
            }
            return s;
        }();
        state.counters["rules_sold"] = sold;
    }
}
BENCHMARK(BM_YearAgainstTheRules)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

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
