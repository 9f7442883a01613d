// Frame time of the software renderer drawing offscreen at the window's default 540x960:
// a shop-like frame of world sprites walking by, interface pictures and texts (some of
// them changing every frame, as the clock and the counters do).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/ContentFolder.h"
#include "engine/FakePlatform.h"
#include "engine/Image.h"
#include "engine/RecordingAudio.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"

namespace {
using namespace fry;

// Pictures like the game's: rounded panels, round icons, figures, in a few colours.
void WriteArt(const std::string& dir) {
    // An ofstream does not create missing folders, so without this the writes below would fail
    // without a sound.
    std::filesystem::create_directories(dir + "/art");
    const char* colours[] = {"#d02020", "#20a040", "#2050d0", "#f0c020", "#b86a20"};
    // BuildShop picks these pictures by name with i % 5, so a change in their number has to be
    // made there too. Each ofstream is a temporary that closes its file at the end of its
    // statement, so the pictures are complete on return.
    for (int i = 0; i < 5; ++i) {
        std::ofstream(dir + "/art/Panel" + std::to_string(i) + ".svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\">"
            << "<rect width=\"400\" height=\"200\" rx=\"30\" fill=\"" << colours[i] << "\"/>"
            << "<rect x=\"14\" y=\"14\" width=\"372\" height=\"172\" rx=\"20\" fill=\"#ffffff\" "
               "opacity=\"0.3\"/></svg>";
        std::ofstream(dir + "/art/Icon" + std::to_string(i) + ".svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
            << "<circle cx=\"50\" cy=\"50\" r=\"46\" fill=\"" << colours[i] << "\"/>"
            << "<path d=\"M30 50 L50 25 L70 50 L50 75 Z\" fill=\"#ffffff\"/></svg>";
        std::ofstream(dir + "/art/Walker" + std::to_string(i) + ".svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"240\">"
            << "<circle cx=\"60\" cy=\"40\" r=\"34\" fill=\"#f2c8a0\"/>"
            << "<rect x=\"22\" y=\"80\" width=\"76\" height=\"110\" rx=\"20\" fill=\"" << colours[i] << "\"/>"
            << "<rect x=\"30\" y=\"186\" width=\"22\" height=\"54\" fill=\"#333\"/>"
            << "<rect x=\"68\" y=\"186\" width=\"22\" height=\"54\" fill=\"#333\"/></svg>";
    }
    std::ofstream(dir + "/art/Street.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1920\">"
        << "<rect width=\"1080\" height=\"1200\" fill=\"#7ab8e8\"/>"
        << "<rect y=\"1200\" width=\"1080\" height=\"720\" fill=\"#888\"/>"
        << "<rect x=\"140\" y=\"400\" width=\"800\" height=\"800\" fill=\"#c89060\"/>"
        << "</svg>";
}

// Walks a figure across the street and back.
class Walk : public Component {
  public:
    // World units a second at 60 frames a second; the sign is the direction.
    float speed = 1.0f;
    void Update() override {
        Vec3 p = gameObject()->localPosition;
        // Counts on the fixed 1/60 s step of BM_SoftwareFrame instead of reading the elapsed time:
        // at speed 0.5 a figure moves about 0.0083 a frame.
        p.x += speed / 60.0f;
        // A figure passes the limit by at most one step, so the first step back brings it inside
        // and the sign flips once per turn. This holds only for figures that start within the
        // limits.
        if (p.x > 3.2f || p.x < -3.2f) {
            speed = -speed;
        }
        gameObject()->localPosition = p;
    }
};

// A text that changes every frame, as the clock does.
class Ticker : public Component {
  public:
    // Has to be set before the first Update, which uses it without a null check.
    Text* text = nullptr;
    int count = 0;
    void Update() override { text->text = std::to_string(++count) + " G"; }
};

// Every position, size, speed and picture follows from a loop index, with nothing random, so
// repeated runs draw the same scene.
void BuildShop(Runtime& r, int walkers, int images, int texts, int changingTexts) {
    GameObject* cam = r.CreateObject("Main Camera");
    cam->localPosition = Vec3(0.0f, 0.0f, -10.0f);
    cam->AddComponent<Camera>();
    GameObject* street = r.CreateObject("Street");
    street->localScale = Vec3(0.52f, 0.52f, 1.0f);
    street->AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite("Street");
    for (int i = 0; i < walkers; ++i) {
        GameObject* w = r.CreateObject("Walker");
        // Twenty walkers start at x from -3.0 to 2.7, inside the limits of Walk. A 22nd (i = 21)
        // would start outside them, at 3.3.
        w->localPosition =
            Vec3(-3.0f + 0.3f * static_cast<float>(i), -2.5f - 0.05f * static_cast<float>(i % 5), 0.0f);
        auto* sr = w->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite("Walker" + std::to_string(i % 5));
        sr->flipX = i % 2 == 1;
        w->AddComponent<Walk>()->speed = 0.5f + 0.1f * static_cast<float>(i % 7);
    }
    GameObject* canvas = r.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < images; ++i) {
        GameObject* o = r.CreateObject("Image", canvas);
        const bool panel = i % 4 == 0;
        o->size = panel ? Vec2(300.0f, 150.0f) : Vec2(110.0f, 110.0f);
        // Seven columns, x from -420 to 420. Forty pictures make six rows, the last of five, with
        // y going from 820 down to 20.
        o->localPosition = Vec3(-420.0f + 140.0f * static_cast<float>(i % 7),
                                820.0f - 160.0f * static_cast<float>(i / 7), 0.0f);
        o->AddComponent<Image>()->sprite =
            Resources::LoadSprite((panel ? "Panel" : "Icon") + std::to_string(i % 5));
    }
    const char* words[] = {"골드",        "Crystal", "치킨 가게", "Employees",
                           "레시피 연구", "Quest",   "설정",      "Buy"};
    for (int i = 0; i < texts; ++i) {
        GameObject* o = r.CreateObject("Text", canvas);
        o->size = Vec2(300.0f, 60.0f);
        o->localPosition = Vec3(-360.0f + 360.0f * static_cast<float>(i % 3),
                                860.0f - 110.0f * static_cast<float>(i / 3), 0.0f);
        auto* t = o->AddComponent<Text>();
        t->text = words[i % 8];
        // i % 3 is also the column, so each column keeps one size: 36, 40 or 44.
        t->fontSize = 36 + 4 * (i % 3);
        // The Ticker replaces the word set above with "1 G", "2 G" and so on, from its first
        // Update.
        if (i < changingTexts) {
            o->AddComponent<Ticker>()->text = t;
        }
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    TempDir temp;
    WriteArt(temp.path() + "/content");
    Resources::SetContentDir(temp.path() + "/content");
    SdlRenderer::Options o;
    o.offscreen = true;
    o.fontFile = ContentFolder::Locate() + "/fonts/NanumGothic.ttf";
    SdlRenderer renderer(o);
    SdlTextMeasurer measurer(renderer.fonts());
    FakePlatform platform(temp.path());
    RecordingAudio audio;
    // Holds plain pointers, so the objects it points to are declared before the Runtime and
    // destroyed after it.
    RuntimeServices services;
    services.renderer = &renderer;
    services.textMeasurer = &measurer;
    services.platform = &platform;
    services.audio = &audio;
    Runtime rt(services);
    const int walkers = static_cast<int>(state.range(0));
    // Walkers and pictures add up to 60, so another argument shifts sprites between world and
    // canvas without changing the total: 20 walkers leave 40 pictures.
    rt.RegisterScene("Shop", [&](Runtime& r) { BuildShop(r, walkers, 60 - walkers, 30, 3); });
    rt.LoadSceneImmediately("Shop");
    for (int i = 0; i < 60; ++i) {  // pictures rasterised, fonts opened
        rt.Tick(1.0 / 60.0);
    }
    fry::FrameTimes ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rt.Tick(1.0 / 60.0);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        ms.Add(spent.count() * 1000.0);
    }
    // Of the 1,200 sorted frame times, the median is the one at index 600 and the 99th percentile
    // the one at index 1188, which leaves 11 above it.
    ms.Report(state);
    // The content folder is a static setting that outlasts this function, while temp does not, so
    // it must not go on naming a folder inside temp.
    Resources::SetContentDir({});
}

}  // namespace

// 60 sprites in all (walkers in the world, the rest interface pictures) and 30 texts.
BENCHMARK(BM_SoftwareFrame)->Arg(20)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
