// Frame time of the running shop drawn by the software renderer offscreen at the window's
// default 540x960: the real shop scene mid-evening with about 20 customers on the street,
// their bubbles, the top bar, the clock and the player frying. Reports the median and
// the 99th percentile of the whole frame (simulation and drawing) and the customers seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "FrameTimes.h"
#include "engine/ContentFolder.h"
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

std::unique_ptr<MainSave> BusyShop() {
    auto record = std::make_unique<MainSave>();
    record->Init();
    record->shopName = "치킨집";
    record->isChickenBuy = true;
    // A figure every 0.3 s: about 20 on the street at a time.
    record->likePoint = 2000;
    record->rawChicken = 1e6;
    record->friedChicken = 1e6;
    return record;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int Customers(const fry::Runtime& rt) {
    return static_cast<int>(rt.FindGameObjectsWithTag("customer").size());
}

// range(0): 1 to draw the frames, 0 for the simulation alone (the same frames undrawn).
void BM_ShopFrame540x960(benchmark::State& state) {
    fry::SdlRenderer::Options o;
    o.offscreen = true;
    o.software = true;
    o.fontFile = fry::ContentFolder::Locate() + "/fonts/NanumGothic.ttf";
    fry::SdlRenderer renderer(o);
    fry::SdlTextMeasurer measurer(renderer.fonts());
    fry::HeadlessRuntime::Options options;
    if (state.range(0) != 0) {
        options.renderer = &renderer;
    }
    options.textMeasurer = &measurer;
    fry::HeadlessRuntime h(options);
    fry::Runtime& rt = h.runtime();
    SaveManager::SetPlayerData(BusyShop());
    SaveManager::isLoaded = true;
    fry::TitleScene::BuildManagers(rt);
    fry::MainScene::Register(rt);
    rt.LoadSceneImmediately(fry::MainScene::kName);
    h.StepSeconds(0.55);
    h.PointerDown(h.ScreenPointOf(h.Require("OilBasket")));
    // The street fills up and every picture has been rasterised at its size.
    for (int i = 0; i < 60 * 20 && Customers(rt) < 20; ++i) {
        h.Step();
    }
    h.StepSeconds(2.0);

    fry::FrameTimes ms;
    double customers = 0.0;
    for (auto _ : state) {
        // CPU time of this thread: the frame's own work, not the machine's other load.
        const double start = ThreadSeconds();
        rt.Tick(fry::HeadlessDriver::kFrameSeconds);
        const double spent = ThreadSeconds() - start;
        state.SetIterationTime(spent);
        ms.Add(spent * 1000.0);
        customers += Customers(rt);
    }
    ms.Report(state);
    state.counters["customers"] = customers / static_cast<double>(ms.size());
}

}  // namespace

// 1,800 frames: half a minute of the evening.
BENCHMARK(BM_ShopFrame540x960)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
