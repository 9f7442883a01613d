#include "scenes/MainScene.h"

#include <array>
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventTrigger.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "management/BuildingUpgradePopup.h"
#include "management/ChefPopupScript.h"
#include "scenes/BuildingPopupLayout.h"
#include "scenes/BuildingTemplates.h"
#include "scenes/ChefPopupLayout.h"
#include "scenes/ChickenPieceTemplate.h"
#include "scenes/CounterStock.h"
#include "scenes/CustomerTemplates.h"
#include "scenes/GrowingLabel.h"
#include "scenes/ManagementPopupLayout.h"
#include "scenes/NightTint.h"
#include "scenes/PopupLayer.h"
#include "scenes/QuestPopupLayout.h"
#include "scenes/ReceiptPopupLayout.h"
#include "scenes/RecipePresentationLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopPopupLayout.h"
#include "scenes/SkyOcclusion.h"
#include "scenes/SpeechBubbleLane.h"
#include "scenes/SpeechBubbleTemplate.h"
#include "scenes/TopBar.h"
#include "scenes/UiPrefabTemplate.h"
#include "sim/BuildingManager.h"
#include "sim/CustomerManager.h"
#include "sim/CustomerScript.h"
#include "sim/DayNightManager.h"
#include "sim/OilBasketScript.h"
#include "sim/ProgressBarScript.h"
#include "sim/TimeManager.h"
#include "ui/RewardEffects.h"
#include "ui/StartPointScript.h"

namespace fry {
namespace {

using Element = MainScene::Element;

// Pictures drawn for the 1080 x 1920 screen (100 pixels per unit) fill it at this scale:
// the camera shows 10 units over 1920 pixels.
constexpr float kScreenScale = 10.0f / 19.2f;
constexpr float kViewWidth = 10.0f * 1080.0f / 1920.0f;
constexpr float kPixelsPerUnit = 192.0f;
// The least size of the oil display's grade, which shrinks to fit a longer language's: the
// display's canvas measures 100 pixels a unit, drawn at kPixelsPerUnit, so that this reads
// as the screen's least text size.
constexpr int kOilStatusLeastSize = (SceneKit::kMinFitFontSize * 100 + 191) / 192;

// Drawing order of the world: sky, street, building, bars, figures, basket.
constexpr int kSkyOrder = -20;
constexpr int kStreetOrder = -10;
constexpr int kBuildingOrder = -6;
constexpr int kBarsOrder = -5;
constexpr int kBasketOrder = 5;

constexpr Color kTextOnDark{1.0f, 1.0f, 1.0f, 1.0f};

void BuildCamera(Runtime& rt) {
    GameObject* o = rt.CreateObject("Main Camera");
    o->localPosition = Vec3(0.0f, 0.0f, -10.0f);
    o->AddComponent<Camera>()->orthographicSize = 5.0f;
}

// The bubbles' lane runs over the heads of the street's upper edge, from the screen's left
// edge to the column of buttons and their name tags.
void BuildBubbleLane(Runtime& rt, const TopBar::Parts& bar) {
    GameObject* layer = SceneKit::ScreenCanvas(rt, "SpeechBubbleCanvas", MainScene::kBubbleOrder);
    auto* lane = layer->AddComponent<SpeechBubbleLane>();
    lane->left = -Canvas::kReferenceWidth * 0.5f;
    lane->right = TopBar::kButtonColumnLeft;
    lane->tags.assign(bar.tags.begin(), bar.tags.end());
    lane->streetTop = MainScene::kStreetHigh;
}

void BuildSky(Runtime& rt) {
    GameObject* o = rt.CreateObject("DayNightManager");
    auto* sky = o->AddComponent<DayNightManager>();
    sky->isSprite = true;
    std::vector<SpriteRenderer*> layers;
    for (int i = 0; i < MainScene::kSkyLayers; ++i) {
        // Layer 0 lies on top and fades first; the last one is the night.
        SpriteRenderer* layer = SceneKit::WorldSprite(rt, o, "Sky" + std::to_string(i),
                                                      Vec3(0.0f, 0.0f, 50.0f), "Sky/" + std::to_string(i),
                                                      kSkyOrder - i, Vec3(kScreenScale, kScreenScale, 1.0f));
        layer->fallbackSize = Vec2(10.8f, 19.2f);
        sky->eveningSkies.push_back(layer->gameObject());
        layers.push_back(layer);
    }
    o->AddComponent<SkyOcclusion>()->layers = layers;
}

void BuildStreet(Runtime& rt) {
    GameObject* street = rt.CreateObject("Street");
    // The road picture's pavement runs from 120 to 330 of its 760 pixels: it lies on the
    // band the figures walk in.
    const float roadBottom = MainScene::kStreetLow - 120.0f / kPixelsPerUnit;
    SpriteRenderer* road =
        SceneKit::WorldSprite(rt, street, "Road", Vec3(0.0f, roadBottom + 380.0f / kPixelsPerUnit, 20.0f),
                              "Street/road", kStreetOrder, Vec3(kScreenScale, kScreenScale, 1.0f));
    road->fallbackSize = Vec2(10.8f, 7.6f);
    SpriteRenderer* counter =
        SceneKit::WorldSprite(rt, street, "Counter", Vec3(CustomerScript::kCounterX, -1.25f, -13.0f),
                              "Street/counter", 0, Vec3(kScreenScale, kScreenScale, 1.0f));
    counter->fallbackSize = Vec2(2.6f, 2.2f);
    std::vector<Graphic*> tinted{road, counter};
    // The tray on the counter shows the stock. Its places are the tray's in the counter's
    // picture (scripts/art/scenery.py, TRAY_PIECES), in pixels from its top left; the
    // pieces lie just in front of the counter and behind the figures.
    constexpr std::array<Vec2, 5> kTray{Vec2(52, 51), Vec2(74, 49), Vec2(96, 51), Vec2(118, 49),
                                        Vec2(140, 51)};
    auto* stock = counter->gameObject()->AddComponent<CounterStock>();
    for (std::size_t i = 0; i < kTray.size(); ++i) {
        SpriteRenderer* piece =
            SceneKit::WorldSprite(rt, counter->gameObject(), "TrayPiece" + std::to_string(i),
                                  Vec3((kTray[i].x - 130.0f) / Sprite::kPixelsPerUnit,
                                       (110.0f - kTray[i].y) / Sprite::kPixelsPerUnit, -0.01f),
                                  "Street/counter_piece", 0);
        piece->SetEnabled(false);
        stock->pieces.push_back(piece);
        tinted.push_back(piece);
    }
    street->AddComponent<NightTint>()->tinted = tinted;
    // The shop's side of the counter, under the basket.
    SpriteRenderer* kitchen =
        SceneKit::WorldSprite(rt, street, "Kitchen", Vec3(0.0f, -4.05f, 15.0f), "", kStreetOrder + 1);
    kitchen->fallbackSize = Vec2(kViewWidth, 2.0f);
    kitchen->color = Color(0.42f, 0.27f, 0.16f, 1.0f);
}

ObjectPooler* BuildPool(Runtime& rt) {
    GameObject* group = rt.CreateObject(std::string(ObjectPooler::kGroupName));
    auto* pool = group->AddComponent<ObjectPooler>();
    // The bubble first: figures made for the pool take one while it fills.
    pool->poolingPrefab = {SpeechBubbleTemplate::Make(), ChickenPieceTemplate::Make(), UiPrefabTemplate(),
                           CustomerTemplates::HumanM(), CustomerTemplates::HumanF()};
    return pool;
}

GameObject* Bar(Runtime& rt, GameObject* parent, const std::string& name, float y, GameObject** fill) {
    GameObject* bar = SceneKit::Node(rt, parent, name, Vec3(0.0f, y, 0.0f), Vec2(200.0f, 22.0f));
    SceneKit::Picture(rt, bar, "Back", Vec3(), Vec2(200.0f, 22.0f), "UI/bar_back");
    Image* f =
        SceneKit::Picture(rt, bar, "Fill", Vec3(-100.0f, 0.0f, 0.0f), Vec2(200.0f, 22.0f), "UI/bar_fill");
    f->gameObject()->pivot = Vec2(0.0f, 0.5f);
    *fill = f->gameObject();
    return bar;
}

GameObject* BuildBars(Runtime& rt) {
    GameObject* canvas =
        SceneKit::WorldCanvas(rt, NameOf(Element::ProgressBar), Vec3(0.0f, 0.0f, 25.0f), kBarsOrder);
    auto* bars = canvas->AddComponent<ProgressBarScript>();
    Bar(rt, canvas, NameOf(Element::PlayerBar), 0.0f, &bars->progressBarImage);
    GameObject* employees =
        Bar(rt, canvas, NameOf(Element::EmployeeBar), -34.0f, &bars->employeeProgressBarImage);
    bars->employeeProgressBar = employees;
    // The head count on a dark plate, readable over the stall and every building.
    Image* badge = SceneKit::Picture(rt, employees, NameOf(Element::EmployeeBadge), Vec3(-134.0f, 0.0f, 0.0f),
                                     Vec2(50.0f, 30.0f), "UI/badge");
    bars->employeeText = SceneKit::Label(rt, badge->gameObject(), NameOf(Element::EmployeeCount), Vec3(),
                                         Vec2(50.0f, 30.0f), "", 24, TextAnchor::MiddleCenter, kTextOnDark);
    employees->SetActive(false);
    return canvas;
}

void BuildBuilding(Runtime& rt, GameObject* bars) {
    GameObject* canvas =
        SceneKit::WorldCanvas(rt, "BuildingCanvas", Vec3(0.0f, 0.32f, 30.0f), kBuildingOrder);
    GameObject* o = SceneKit::Node(rt, canvas, "BuildingManager", Vec3(), Vec2(0.0f, 0.0f));
    auto* view = o->AddComponent<BuildingManager>();
    view->buildingPrefabs = BuildingTemplates::All();
    view->progressBar = bars;
}

void BuildBasket(Runtime& rt) {
    GameObject* canvas =
        SceneKit::WorldCanvas(rt, NameOf(Element::FryingStation),
                              Vec3(MainScene::kBasketX, MainScene::kBasketY, 0.0f), kBasketOrder);
    Image* picture = SceneKit::Picture(rt, canvas, NameOf(Element::OilBasket), Vec3(), Vec2(220.0f, 157.0f),
                                       "Basket/basket", Color::White(), true);
    GameObject* o = picture->gameObject();
    auto* trigger = o->AddComponent<EventTrigger>();
    auto* basket = o->AddComponent<OilBasketScript>();
    trigger->pointerDown.Add(Action::Method(basket, &OilBasketScript::OnTouched));
    trigger->pointerUp.Add(Action::Method(basket, &OilBasketScript::OnReleased));
    trigger->pointerExit.Add(Action::Method(basket, &OilBasketScript::OnPointerExit));
    basket->oilImage = SceneKit::Picture(rt, o, NameOf(Element::Oil), Vec3(0.0f, 30.0f, 0.0f),
                                         Vec2(190.0f, 58.0f), "Basket/oil");
    // Fresh golden oil to murky brown; every grade also reads on the oil display's screen.
    basket->oilColors = {Color(1.0f, 0.88f, 0.45f, 1.0f), Color(0.97f, 0.75f, 0.32f, 1.0f),
                         Color(0.88f, 0.60f, 0.24f, 1.0f), Color(0.76f, 0.47f, 0.18f, 1.0f),
                         Color(0.62f, 0.37f, 0.14f, 1.0f)};
    Image* bubble = SceneKit::Picture(rt, canvas, NameOf(Element::OilBubble), Vec3(), Vec2(100.0f, 100.0f),
                                      "Basket/bubble", Color::White());
    bubble->gameObject()->localScale = Vec3(0.0f, 0.0f, 0.0f);
    basket->oilBubble = bubble->gameObject();

    // The oil display beside the basket tells the player about the oil care: its name on the
    // header band, the grade in the oil's colour on a dark screen.
    Button* display = SceneKit::MakeButton(rt, canvas, NameOf(Element::OilDisplay), Vec3(250.0f, 10.0f, 0.0f),
                                           Vec2(190.0f, 120.0f), "UI/panel_small");
    SceneKit::Term(rt, display->gameObject(), NameOf(Element::OilLabel), Vec3(0.0f, 42.0f, 0.0f),
                   Vec2(130.0f, 24.0f), "oilStatusLabel", 20, TextAnchor::MiddleCenter, Color::White());
    Image* screen =
        SceneKit::Picture(rt, display->gameObject(), NameOf(Element::OilScreen), Vec3(0.0f, -12.0f, 0.0f),
                          Vec2(164.0f, 66.0f), "", Color(0.18f, 0.12f, 0.08f, 1.0f));
    basket->oilStatusText =
        SceneKit::ShrinkToFit(SceneKit::Term(rt, screen->gameObject(), NameOf(Element::OilStatus), Vec3(),
                                             Vec2(156.0f, 60.0f), "", 36),
                              true, kOilStatusLeastSize)
            ->gameObject();
    SceneKit::Picture(rt, display->gameObject(), NameOf(Element::Info), Vec3(82.0f, 46.0f, 0.0f),
                      Vec2(34.0f, 34.0f), "Icons/info");
    display->onClick.Add(Action::Method(basket, &OilBasketScript::RequestChangeOil));
}

void BuildClock(Runtime& rt) {
    GameObject* hud = SceneKit::ScreenCanvas(rt, NameOf(Element::HudCanvas), MainScene::kHudOrder);
    GameObject* o = rt.CreateObject("TimeManager", hud);
    auto* clock = o->AddComponent<TimeManager>();
    // At the top left, under the top bar's floating deltas and over the buff icons, clear of
    // the tallest building's roof; on a wooden board so that it reads over every sky.
    Image* band = SceneKit::Picture(rt, hud, NameOf(Element::DateTimePanel), Vec3(-320.0f, 505.0f, 0.0f),
                                    Vec2(400.0f, 70.0f), "UI/clock_panel");
    // Between the board's two pins, on its face above the shadow.
    clock->dateTimeText = SceneKit::ShrinkToFit(
        SceneKit::Label(rt, band->gameObject(), NameOf(Element::DateTimeText), Vec3(0.0f, 2.0f, 0.0f),
                        Vec2(330.0f, 60.0f), "", 42, TextAnchor::MiddleCenter, kTextOnDark),
        true);
}

void BuildCustomers(Runtime& rt) {
    GameObject* o = rt.CreateObject("CustomerManager");
    auto* customers = o->AddComponent<CustomerManager>();
    // The markers' heights are pixels from the middle of the screen (the camera's centre).
    const float unitsToPixels = static_cast<float>(rt.screenHeight()) / 10.0f;
    customers->lowPivot = rt.CreateObject("lowPivot", o);
    customers->lowPivot->localPosition = Vec3(0.0f, MainScene::kStreetLow * unitsToPixels, 0.0f);
    customers->highPivot = rt.CreateObject("highPivot", o);
    customers->highPivot->localPosition = Vec3(0.0f, MainScene::kStreetHigh * unitsToPixels, 0.0f);
}

}  // namespace

void MainScene::Register(Runtime& rt) {
    rt.RegisterScene(kName, [](Runtime& r) { Build(r); });
}

void MainScene::Build(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    BuildCamera(rt);
    // The popup manager wakes first: every part of the shop registers with its lists.
    GameObject* popupCanvas = SceneKit::ScreenCanvas(rt, "PopupCanvas", kPopupOrder);
    PopupLayer::SlotBuilders slots;
    slots.receipt = [](const PopupLayer::SlotContext& c) { ReceiptPopupLayout::Build(c.rt, c.slot); };
    slots.management = [](const PopupLayer::SlotContext& c) { ManagementPopupLayout::Build(c); };
    slots.shop = [](const PopupLayer::SlotContext& c) { ShopPopupLayout::Build(c); };
    slots.quest = &QuestPopupLayout::Build;
    ChefPopupScript* chef = nullptr;
    BuildingUpgradePopup* building = nullptr;
    slots.chef = [&chef](const PopupLayer::SlotContext& c) { chef = ChefPopupLayout::Build(c.rt, c.slot); };
    slots.building = [&building](const PopupLayer::SlotContext& c) {
        building = BuildingPopupLayout::Build(c.rt, c.slot);
    };
    PopupManager* popups = PopupLayer::Build(rt, popupCanvas, slots);
    const TopBar::Parts bar =
        TopBar::Build(rt, SceneKit::ScreenCanvas(rt, "TopBarCanvas", kTopBarOrder), popups);
    bar.chef->onClick.Add(Action::Method(chef, &ChefPopupScript::ShowPopup));
    bar.building->onClick.Add(Action::Method(building, &BuildingUpgradePopup::ShowPopup));
    QuestPopupLayout::BindQuestButton(rt, bar, popups);
    RecipePresentationLayout::Build(rt, kPresentationOrder);
    SceneKit::ScreenCanvas(rt, "EffectsCanvas", kEffectsOrder)->AddComponent<RewardEffects>();
    BuildBubbleLane(rt, bar);

    BuildSky(rt);
    BuildStreet(rt);
    BuildPool(rt);
    GameObject* bars = BuildBars(rt);
    BuildBuilding(rt, bars);
    BuildBasket(rt);
    BuildClock(rt);
    BuildCustomers(rt);
    rt.CreateObject("StartPoint")->AddComponent<StartPointScript>();
}

}  // namespace fry
