#include "scenes/TitleScene.h"

#include <array>
#include <optional>
#include <string>

#include "audio/BGMManager.h"
#include "audio/EffectSoundManager.h"
#include "core/CoroutineDelegate.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "online/AdmobManager.h"
#include "online/OnlineLogger.h"
#include "quests/QuestManager.h"
#include "scenes/Pulse.h"
#include "scenes/SceneKit.h"
#include "state/GPGSSystem.h"
#include "state/SaveManager.h"
#include "ui/ApplicationFrameRate.h"
#include "ui/StartScript.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {

// Height of the visible screen in the canvas's reference pixels.
float ScreenHeightInReference(const Runtime& rt) {
    const int w = rt.screenWidth() > 0 ? rt.screenWidth() : 1;
    return Canvas::kReferenceWidth * static_cast<float>(rt.screenHeight()) / static_cast<float>(w);
}

AudioSource* Source(GameObject* o, const std::string& clip, bool loop) {
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    return s;
}

}  // namespace

void TitleScene::Register(Runtime& rt) {
    rt.RegisterScene(kName, [](Runtime& r) { Build(r); });
}

TransitionManager* TitleScene::BuildTransitionManager(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    GameObject* overlay = SceneKit::ScreenCanvas(rt, "TransitionManager", kOverlaySortingOrder);
    auto* manager = overlay->AddComponent<TransitionManager>();
    const Vec2 full(Canvas::kReferenceWidth, ScreenHeightInReference(rt));

    static constexpr std::array<Color, 3> kWipeColors{
        Color(0.95f, 0.62f, 0.18f, 1.0f), Color(0.85f, 0.36f, 0.12f, 1.0f), Color(0.45f, 0.22f, 0.10f, 1.0f)};
    for (std::size_t i = 0; i < kWipeColors.size(); ++i) {
        Image* panel = SceneKit::Picture(rt, overlay, "WipePanel" + std::to_string(i), Vec3(), full, "",
                                         kWipeColors[i], true);
        panel->gameObject()->SetActive(false);
        manager->Panels.push_back(panel->gameObject());
    }

    Image* fade = SceneKit::Picture(rt, overlay, "FadePanel", Vec3(), full, "", Color::Black(), true);
    fade->gameObject()->SetActive(false);
    manager->fadePanel = fade->gameObject();

    // The night sky between two days, darkened so that the dates stand out.
    Image* date = SceneKit::Picture(rt, overlay, "DatePanel", Vec3(), full, "Sky/3",
                                    Color(0.55f, 0.52f, 0.62f, 1.0f), true);
    manager->datePanel = date->gameObject();
    // The dates end 20 pixels inside the right edge of the screen.
    const Vec2 textSize(2.0f * (Canvas::kReferenceWidth * 0.5f - 20.0f - TransitionManager::kDateX), 120.0f);
    manager->dateText = SceneKit::Label(rt, date->gameObject(), "DateText",
                                        Vec3(TransitionManager::kDateX, TransitionManager::kDateY, 0.0f),
                                        textSize, "", 90, TextAnchor::MiddleRight, Color::Clear());
    manager->tomorrowText = SceneKit::Label(rt, date->gameObject(), "TomorrowText",
                                            Vec3(TransitionManager::kDateX, TransitionManager::kDateY, 0.0f),
                                            textSize, "", 90, TextAnchor::MiddleRight, Color::Clear());
    date->gameObject()->SetActive(false);
    return manager;
}

void TitleScene::BuildManagers(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    rt.CreateObject("SaveManager")->AddComponent<SaveManager>();
    // The quest chain reads the record, so it wakes after the save manager has loaded it.
    rt.CreateObject("QuestManager")->AddComponent<QuestManager>();
    BuildTransitionManager(rt);

    GameObject* music = rt.CreateObject("BGMManager");
    auto* bgm = music->AddComponent<BGMManager>();
    bgm->bgmSrc = Source(music, "music", true);
    bgm->ambSrc = Source(music, "ambience", true);

    // Sources by position: 0 and 1 follow the music volume (unused here), 2 the sizzle,
    // 3 the quest-reward cue, 4 the other cues.
    GameObject* effects = rt.CreateObject("EffectSoundManager");
    Source(effects, "", false);
    Source(effects, "", false);
    AudioSource* sizzle = Source(effects, "sizzle", true);
    sizzle->playOnAwake = true;
    sizzle->SetVolume(0.0f);
    Source(effects, "", false);
    Source(effects, "", false);
    effects->AddComponent<EffectSoundManager>();

    rt.CreateObject("ApplicationFrameRate")->AddComponent<ApplicationFrameRate>();
    // The cloud copy is restored over the record the save manager has loaded.
    rt.CreateObject("GPGSSystem")->AddComponent<GPGSSystem>();
    rt.CreateObject("AdmobManager")->AddComponent<AdmobManager>();
    rt.CreateObject("CoroutineDelegate")->AddComponent<CoroutineDelegate>();
    // The log listener has no copy guard of its own: one for the whole run.
    if (rt.FindObjectOfType<OnlineLogger>(true) == nullptr) {
        GameObject* logger = rt.CreateObject("OnlineLogger");
        logger->AddComponent<OnlineLogger>();
        rt.DontDestroyOnLoad(logger);
    }
}

void TitleScene::Build(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    BuildManagers(rt);

    GameObject* canvas = SceneKit::ScreenCanvas(rt, NameOf(Element::TitleCanvas), 0);
    const float height = ScreenHeightInReference(rt);
    SceneKit::Picture(rt, canvas, NameOf(Element::Background), Vec3(), Vec2(Canvas::kReferenceWidth, height),
                      "Title/background", Color(0.98f, 0.85f, 0.55f, 1.0f));
    // The logo in the sky above the shop: the game's name hasArt on its ribbon, in the language
    // of the texts. A language without a logo of its own has the badge with its name set on the
    // ribbon in its font.
    const std::optional<LanguageInfo> language = Localization::Describe(Localization::CurrentLanguage());
    const bool hasArt = language && !language->logo.empty() && Resources::LoadSprite(language->logo).exists();
    Image* logo = SceneKit::Picture(rt, canvas, NameOf(Element::Logo), Vec3(0.0f, 585.0f, 0.0f),
                                    Vec2(900.0f, 420.0f), hasArt ? language->logo : kEmblem);
    // On the ribbon's middle (120 pixels under the picture's centre), a dark shadow under light
    // letters, as the drawn names have; shown only on the badge without a name.
    const Vec2 box{600.0f, 80.0f};
    const Text* shadow =
        SceneKit::Term(rt, logo->gameObject(), NameOf(Element::LogoShadow), Vec3(4.0f, -126.0f, 0.0f), box,
                       "gameName", 68, TextAnchor::MiddleCenter, Color(0.29f, 0.15f, 0.07f, 1.0f));
    const Text* name =
        SceneKit::Term(rt, logo->gameObject(), NameOf(Element::LogoName), Vec3(0.0f, -120.0f, 0.0f), box,
                       "gameName", 68, TextAnchor::MiddleCenter, Color(1.0f, 0.95f, 0.80f, 1.0f));
    shadow->gameObject()->SetActive(!hasArt);
    name->gameObject()->SetActive(!hasArt);
    // On the forecourt under the shop, on a ribbon that breathes to ask for the touch.
    Image* band = SceneKit::Picture(rt, canvas, NameOf(Element::TouchBand), Vec3(0.0f, -430.0f, 0.0f),
                                    Vec2(760.0f, 110.0f), "UI/touch_banner");
    Text* touchText =
        SceneKit::Term(rt, band->gameObject(), NameOf(Element::TouchToStart), Vec3(0.0f, 9.0f, 0.0f),
                       Vec2(560.0f, 80.0f), "touchToStart", 56, TextAnchor::MiddleCenter, Color::White());
    auto* pulse = band->gameObject()->AddComponent<Pulse>();
    pulse->target = touchText;

    GameObject* start = rt.CreateObject("StartScript");
    auto* script = start->AddComponent<StartScript>();
    script->startAudio = Source(start, "titleTouch", false);

    // The whole screen is the start button; it lies over the pictures and catches the touch.
    Button* touch = SceneKit::MakeButton(rt, canvas, NameOf(Element::TouchButton), Vec3(),
                                         Vec2(Canvas::kReferenceWidth, height), "");
    touch->targetGraphic->color = Color::Clear();
    touch->showsState = false;
    touch->onClick.Add(Action::Method(script, &StartScript::Touched));
}

}  // namespace fry
