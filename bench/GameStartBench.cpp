// Cold start of the game to its first drawn frame, wired as the game executable wires it:
// the offscreen software renderer at 540x960, the font, the sound device (silent without
// one), the save folder, the runtime with the title scene and its persistent managers
// (the save loaded), and one frame drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Canvas.h"
#include "engine/ContentFolder.h"
#include "engine/HeadlessDriver.h"
#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlPlatform.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"

namespace {

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    fry::TempDir data;
    for (auto _ : state) {
        fry::SdlRenderer::Options o;
        o.offscreen = true;
        o.software = true;
        o.fontFile = fry::ContentFolder::Locate() + "/fonts/NanumGothic.ttf";
        auto renderer = std::make_unique<fry::SdlRenderer>(o);
        auto measurer = std::make_unique<fry::SdlTextMeasurer>(renderer->fonts());
        auto audio = std::make_unique<fry::SdlAudio>();
        auto platform = std::make_unique<fry::SdlPlatform>(data.path());
        fry::RuntimeServices services;
        services.renderer = renderer.get();
        services.audio = audio.get();
        services.platform = platform.get();
        services.textMeasurer = measurer.get();
        services.screenWidth = static_cast<int>(fry::Canvas::kReferenceWidth);
        services.screenHeight = static_cast<int>(fry::Canvas::kReferenceHeight);
        auto runtime = std::make_unique<fry::Runtime>(services);
        auto input = std::make_unique<fry::SdlInput>(*runtime, *renderer);
        fry::TitleScene::Register(*runtime);
        fry::MainScene::Register(*runtime);
        runtime->LoadSceneImmediately(fry::TitleScene::kName);
        input->Pump();
        runtime->Tick(fry::HeadlessDriver::kFrameSeconds);
        benchmark::DoNotOptimize(renderer->framesDrawn());

        state.PauseTiming();
        input.reset();
        runtime.reset();
        platform.reset();
        audio.reset();
        measurer.reset();
        renderer.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ColdStartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
