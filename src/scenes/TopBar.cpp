#include "scenes/TopBar.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/SceneKit.h"
#include "state/BalanceTables.h"
#include "ui/MainPopupScript.h"
#include "ui/PopupManager.h"
#include "ui/SettingPopupScript.h"
#include "ui/ShopPopup.h"
#include "ui/UiManager.h"

namespace fry {
namespace {

constexpr float kBarHeight = 230.0f;
constexpr float kBarY = Canvas::kReferenceHeight * 0.5f - kBarHeight * 0.5f;
constexpr float kCounterY = -50.0f;  // in the bar
constexpr Color kBarText = Color::White();
// The buff icons' row, under the clock (MainScene) and the floating deltas.
constexpr float kBuffY = 405.0f;

// An icon with its number to the right.
Text* Counter(Runtime& rt, GameObject* bar, TopBar::Element iconName, TopBar::Element name, float x, float y,
              const std::string& icon, float textWidth = 150.0f) {
    SceneKit::Picture(rt, bar, NameOf(iconName), Vec3(x, y, 0.0f), Vec2(70.0f, 70.0f), icon);
    // A long figure (15 digits of gold) gets smaller rather than wrap onto a second line.
    return SceneKit::ShrinkToFit(
        SceneKit::Label(rt, bar, NameOf(name), Vec3(x + 40.0f + textWidth * 0.5f, y, 0.0f),
                        Vec2(textWidth, 70.0f), "0", 40, TextAnchor::MiddleLeft, kBarText),
        true);
}

template <class C>
C* PopupOf(PopupManager* popups, objectIndex slot) {
    if (popups == nullptr || static_cast<std::size_t>(slot) >= popups->popupObjects.size()) {
        return nullptr;
    }
    GameObject* o = popups->popupObjects[static_cast<std::size_t>(slot)].get();
    return o != nullptr ? o->GetComponent<C>() : nullptr;
}

}  // namespace

TopBar::Parts TopBar::Build(Runtime& rt, GameObject* canvas, PopupManager* popups) {
    Runtime::BuildScope scope(rt);
    Parts parts;
    GameObject* element = SceneKit::Node(rt, canvas, NameOf(Element::UiManager), Vec3(),
                                         Vec2(Canvas::kReferenceWidth, Canvas::kReferenceHeight));
    // The manager wakes when the scope closes, after every field below is set.
    auto* ui = element->AddComponent<UiManager>();
    parts.ui = ui;

    Image* bar =
        SceneKit::Picture(rt, element, NameOf(Element::TopUi), Vec3(0.0f, kBarY, 0.0f),
                          Vec2(Canvas::kReferenceWidth, kBarHeight), "UI/top_bar", Color::White(), true);
    GameObject* top = bar->gameObject();
    ui->topUi = top;

    ui->shopName =
        SceneKit::ShrinkToFit(SceneKit::Label(rt, top, NameOf(Element::UserName), Vec3(-260.0f, 50.0f, 0.0f),
                                              Vec2(500.0f, 80.0f), "", 48, TextAnchor::MiddleLeft, kBarText),
                              true);
    ui->goldText =
        Counter(rt, top, Element::GoldIcon, Element::GoldText, 120.0f, 50.0f, "Icons/gold", 340.0f);

    static constexpr std::array<const char*, UiManager::kDeltaKinds> kIcons{
        "Icons/fried_chicken", "Icons/raw_chicken", "Icons/crystal", "Icons/like"};
    static constexpr std::array<std::array<Element, 2>, UiManager::kDeltaKinds> kNames{{
        {Element::FriedChickenIcon, Element::FriedChickenText},
        {Element::RawChickenIcon, Element::RawChickenText},
        {Element::CrystalIcon, Element::CrystalText},
        {Element::LikeIcon, Element::LikeText},
    }};
    std::array<Text*, UiManager::kDeltaKinds> counters{};
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] =
            Counter(rt, top, kNames[i][0], kNames[i][1], UiManager::kDeltaX[i], kCounterY, kIcons[i]);
        ui->effectSprites[i] = Resources::LoadSprite(kIcons[i]);
    }
    ui->friedChickenText = counters[0];
    ui->rawChickenText = counters[1];
    ui->crystalText = counters[2];
    ui->likeText = counters[3];

    // Buff icons in a row at the left, under the clock and below where the deltas float,
    // clear of the tallest building's wings. Each has its days left on a dark badge.
    const auto& kBuffIcons = BalanceTables::kBuffIcons;
    for (std::size_t i = 0; i < kBuffIcons.size(); ++i) {
        Image* icon = SceneKit::Picture(rt, element, NameOf(Element::Buff) + std::to_string(i),
                                        Vec3(-480.0f + 100.0f * static_cast<float>(i), kBuffY, 0.0f),
                                        Vec2(86.0f, 86.0f), kBuffIcons[i]);
        Image* badge = SceneKit::Picture(rt, icon->gameObject(), NameOf(Element::DaysBadge),
                                         Vec3(28.0f, -28.0f, 0.0f), Vec2(48.0f, 38.0f), "UI/badge");
        Text* days = SceneKit::ShrinkToFit(
            SceneKit::Label(rt, badge->gameObject(), NameOf(Element::Days), Vec3(), Vec2(48.0f, 38.0f), "",
                            30, TextAnchor::MiddleCenter, kBarText),
            true, 20);
        ui->buffObjects.push_back(icon->gameObject());
        ui->buffTexts.push_back(days);
    }

    // The shop screen's buttons, a column on the right.
    struct Entry {
        const char* name;
        const char* icon;
        const char* label;
        Button** out;
    };
    const std::array<Entry, 6> buttons{{
        {NameOf(Element::ManagementButton), "Icons/management", "menuManagement", &parts.management},
        {NameOf(Element::ShopButton), "Icons/shop", "menuShop", &parts.shop},
        {NameOf(Element::QuestButton), "Icons/quest", "menuQuest", &parts.quest},
        {NameOf(Element::ChefButton), "Icons/chef", "menuChef", &parts.chef},
        {NameOf(Element::BuildingButton), "Icons/building", "menuBuilding", &parts.building},
        {NameOf(Element::SettingButton), "Icons/settings", "menuSetting", &parts.settings},
    }};
    GameObject* column = SceneKit::Node(rt, element, NameOf(Element::Buttons),
                                        Vec3(kButtonColumnX, 280.0f, 0.0f), Vec2(130.0f, 900.0f));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float y = 385.0f - 150.0f * static_cast<float>(i);
        Button* b = SceneKit::MakeButton(rt, column, buttons[i].name, Vec3(0.0f, y, 0.0f),
                                         Vec2(112.0f, 112.0f), "UI/button_round");
        SceneKit::Picture(rt, b->gameObject(), "Icon", Vec3(), Vec2(76.0f, 76.0f), buttons[i].icon);
        // The name on a wooden tag, readable over the sky and the building alike.
        Image* tag = SceneKit::Picture(rt, b->gameObject(), NameOf(Element::Tag), Vec3(0.0f, -66.0f, 0.0f),
                                       Vec2(kButtonTagWidth, 38.0f), "UI/label_tag");
        SceneKit::Term(rt, tag->gameObject(), "Label", Vec3(), Vec2(132.0f, 38.0f), buttons[i].label, 28,
                       TextAnchor::MiddleCenter, kBarText);
        *buttons[i].out = b;
    }
    Image* mark =
        SceneKit::Picture(rt, parts.quest->gameObject(), NameOf(Element::QuestMark), Vec3(40.0f, 40.0f, 0.0f),
                          Vec2(44.0f, 44.0f), "UI/mark", Color(0.9f, 0.1f, 0.1f, 1.0f));
    parts.questMark = mark->gameObject();
    parts.questMark->SetActive(false);

    if (auto* management = PopupOf<MainPopupScript>(popups, objectIndex::managementPopup)) {
        parts.management->onClick.Add(Action::Method(management, &MainPopupScript::MakePopup));
    }
    if (auto* shop = PopupOf<ShopPopup>(popups, objectIndex::shopPopup)) {
        parts.shop->onClick.Add(Action::Method(shop, &ShopPopup::ShowPopup));
    }
    if (auto* settings = PopupOf<SettingPopupScript>(popups, objectIndex::settingPopup)) {
        parts.settings->onClick.Add(Action::Method(settings, &SettingPopupScript::ShowPopup));
    }
    return parts;
}

}  // namespace fry
