// Peak resident memory of the running game: the game executable's own code run offscreen
// for a minute of frames through a scripted evening: the title, the shop with about twenty
// customers, the player frying, and every panel opened once (all their pictures and texts
// drawn). Reports the process's peak resident set (getrusage) in megabytes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "GameApp.h"
#include "GameOptions.h"
#include "engine/headless/TempDir.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"

namespace {

void WriteBusySave(const std::string& dir) {
    fry::MainSave record;
    record.Init();
    record.shopName = "치킨집";
    record.isChickenBuy = true;
    record.likePoint = 2000;
    record.rawChicken = 1e6;
    record.friedChicken = 1e6;
    record.crystal = 50;
    std::ofstream(dir + "/" + fry::SaveManager::kFileName) << fry::SaveFileCodec::Seal(
        fry::RecordJson<fry::MainSave>::ToText(record), fry::build::kSavePassword);
}

void WriteScript(const std::string& file) {
    struct Panel {
        const char* button;
        std::vector<const char*> tabs;
        const char* close;
    };
    const std::vector<Panel> panels{
        {"ManagementButton", {"EmployeeTabButton", "FinanceTabButton"}, "CloseButton"},
        {"ShopButton", {"ExchangeTabButton", "MarketingTabButton"}, "CloseButton"},
        {"QuestButton", {}, "QuestCloseButton"},
        {"ChefButton", {}, "CloseButton"},
        {"BuildingButton", {}, "CloseButton"},
        {"SettingButton", {}, "CloseButton"}};
    std::ofstream out(file);
    out << "at 20 click TouchButton\n"
           "at 200 down OilBasket\n"
           "at 1500 up OilBasket\n";
    long at = 1600;
    for (const Panel& p : panels) {
        out << "at " << at << " click " << p.button << "\n";
        for (const char* tab : p.tabs) {
            at += 60;
            out << "at " << at << " click " << tab << "\n";
        }
        at += 60;
        out << "at " << at << " click " << p.close << "\n";
        at += 60;
    }
}

void BM_PeakResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        fry::TempDir dir;
        WriteBusySave(dir.path());
        WriteScript(dir.File("play.txt"));
        fry::GameOptions options;
        options.offscreen = true;
        options.frames = 3600;
        options.dataDir = dir.path();
        options.language = "ko";
        options.script = dir.File("play.txt");
        fry::GameApp game(options);
        if (game.Run() != 0) {
            state.SkipWithError("the game run failed");
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_PeakResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
