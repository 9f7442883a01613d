// A whole shop day in the headless runtime, from the start of the evening to the receipt,
// with the player holding the basket all day and everything a player sees shown: a young
// shop at 100 like points, a popular one at 2,000 (a figure every 0.3 s, each standing for
// several customers), and a late-game one at 9,442 with 51 employees (as the greedy bot's
// shop is after a year: dozens of batches and sales a second). For the late shop it also
// counts what the view held back in that day: the top bar's changes joined into a figure
// already shown, the pieces not shown flying, the remarks not shown in the bubbles' lane.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "scenes/MainScene.h"
#include "scenes/SpeechBubbleLane.h"
#include "scenes/TitleScene.h"
#include "sim/OilBasketScript.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/UiManager.h"

namespace {

using fry::MainSave;
using fry::SaveManager;

bool ReceiptOpen() {
    const fry::PopupManager* p = fry::PopupManager::instance;
    return p != nullptr &&
           p->isPopupObjectsAreOpened[static_cast<std::size_t>(fry::objectIndex::endOfMonthPopup)];
}

std::unique_ptr<MainSave> Shop(int likePoint) {
    auto record = std::make_unique<MainSave>();
    record->Init();
    record->shopName = "Bench";
    record->isChickenBuy = true;
    record->likePoint = likePoint;
    // Enough raw chicken to hold the basket all evening (a batch every 121 frames).
    record->rawChicken = 100.0;
    if (likePoint >= 1000) {
        // A shop that popular has stocked up to serve its crowd until midnight.
        record->friedChicken = 1e6;
    }
    if (likePoint >= 5000) {
        record->rawChicken = 1e6;
        record->chickenLevel = 33;
        record->chickenMakeLevel = 95;
        record->employeeCount = 51;
        record->employeeLevel = 38;
        record->chefLevel = 42;
        record->building = 3;
    }
    return record;
}

// range(0): like points; range(1): 1 to keep the save manager's autosave running.
void BM_ShopDay(benchmark::State& state) {
    const int likePoint = static_cast<int>(state.range(0));
    const bool autosave = state.range(1) != 0;
    std::int64_t frames = 0;
    double sold = 0.0;
    double joined = 0.0;
    double piecesNotShown = 0.0;
    double remarksNotShown = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<fry::HeadlessRuntime>();
        fry::Runtime& rt = h->runtime();
        SaveManager::SetPlayerData(Shop(likePoint));
        SaveManager::isLoaded = true;
        fry::TitleScene::BuildManagers(rt);
        if (!autosave) {
            rt.Destroy(SaveManager::singletone->gameObject());
        }
        fry::MainScene::Register(rt);
        rt.LoadSceneImmediately(fry::MainScene::kName);
        // The game start runs the resume list half a second in.
        h->StepSeconds(0.55);
        const fry::Vec2 basket = h->ScreenPointOf(h->Require("OilBasket"));
        h->PointerDown(basket);
        state.ResumeTiming();

        int dayFrames = 0;
        while (!ReceiptOpen() && dayFrames < 7300) {
            h->Step();
            ++dayFrames;
        }

        state.PauseTiming();
        frames += dayFrames;
        sold += SaveManager::PlayerData().questProgress[fry::QuestIndexEnum::SellingChickenCount];
        joined += fry::UiManager::instance->joinedDeltas();
        piecesNotShown += fry::OilBasketScript::instance->piecesNotShown();
        remarksNotShown +=
            rt.Find("SpeechBubbleCanvas")->GetComponent<fry::SpeechBubbleLane>()->remarksNotShown();
        h.reset();
        state.ResumeTiming();
    }
    state.counters["frames/day"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["sold/day"] = benchmark::Counter(sold, benchmark::Counter::kAvgIterations);
    if (likePoint >= 5000) {
        state.counters["joined figures/day"] = benchmark::Counter(joined, benchmark::Counter::kAvgIterations);
        state.counters["pieces not shown/day"] =
            benchmark::Counter(piecesNotShown, benchmark::Counter::kAvgIterations);
        state.counters["remarks not shown/day"] =
            benchmark::Counter(remarksNotShown, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_ShopDay)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({9442, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
