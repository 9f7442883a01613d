// Frame times of the real shop scene drawn offscreen at the window's default 540x960, as
// `fryshop --offscreen` draws it: an evening with the basket held and customers buying,
// at 100 and at 2,000 like points. Reports the median, the 99th percentile and the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "FrameTimes.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"
#include "state/SaveManager.h"

namespace {

using fry::MainSave;
using fry::SaveManager;

void BM_ShopFrameOffscreen(benchmark::State& state) {
    fry::SdlRenderer::Options look;
    look.offscreen = true;
    fry::SdlRenderer renderer(look);
    fry::SdlTextMeasurer measurer(renderer.fonts());
    fry::HeadlessRuntime::Options options;
    options.renderer = &renderer;
    options.textMeasurer = &measurer;
    fry::HeadlessRuntime h(options);
    auto record = std::make_unique<MainSave>();
    record->Init();
    record->shopName = "Bench";
    record->isChickenBuy = true;
    record->likePoint = static_cast<int>(state.range(0));
    record->rawChicken = 1e6;
    SaveManager::SetPlayerData(std::move(record));
    SaveManager::isLoaded = true;
    fry::TitleScene::BuildManagers(h.runtime());
    fry::MainScene::Register(h.runtime());
    h.runtime().LoadSceneImmediately(fry::MainScene::kName);
    // The game start, the pictures rasterised and the fonts opened.
    h.StepSeconds(1.0);
    h.PointerDown(h.ScreenPointOf(h.Require("OilBasket")));
    h.Step();

    fry::FrameTimes ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        h.Step();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        ms.Add(spent.count() * 1000.0);
    }
    ms.Report(state);
}
// Twenty seconds of an evening.
BENCHMARK(BM_ShopFrameOffscreen)
    ->Arg(100)
    ->Arg(2000)
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
