/*
 * Builds the shop screen's head as a tree of objects under the canvas and hands the pieces on in
 * two ways: figures, icons and buff texts go into the UiManager's fields, buttons and their tags
 * go back to the caller in Parts. Build makes the manager first, lets the helpers fill it and
 * Parts, and only then hangs the quest mark and the popup handlers on the buttons. Counters and
 * buttons come from constant tables, whose row order decides both the place on the screen and the
 * index in the manager's arrays.
 */
#include "scenes/TopBar.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/GrowingLabel.h"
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
// The bar's centre lies half its height below the top of the reference area, so the upper edges
// meet. A new kBarHeight moves this along, but not the positions inside the bar.
constexpr float kBarY = Canvas::kReferenceHeight * 0.5f - kBarHeight * 0.5f;
constexpr float kCounterY = -50.0f;  // in the bar
constexpr Color kBarText = Color::White();
// The buff icons' row, under the clock (MainScene) and the floating deltas.
constexpr float kBuffY = 405.0f;
constexpr float kBuffSpacing = 110.0f;

// An icon with its number to the right.
Text* Counter(Runtime& rt, GameObject* bar, TopBar::Element iconName, TopBar::Element name, float x, float y,
              const std::string& icon, float textWidth = 150.0f) {
    // `x` is the icon's centre. The icon ends at x + 35 and the figure's rectangle starts at x +
    // 40 for every width, because half of `textWidth` is added to reach its centre: gold, at 120
    // with a width of 370, fills 160 to 530.
    SceneKit::Picture(rt, bar, NameOf(iconName), Vec3(x, y, 0.0f), Vec2(70.0f, 70.0f), icon);
    // A long figure (15 digits of gold) gets smaller rather than wrap onto a second line.
    return SceneKit::ShrinkToFit(
        SceneKit::Label(rt, bar, NameOf(name), Vec3(x + 40.0f + textWidth * 0.5f, y, 0.0f),
                        Vec2(textWidth, 70.0f), "0", 40, TextAnchor::MiddleLeft, kBarText),
        true);
}

// Finds the component C on a popup's container. Null means no popup layer, a slot past the list,
// an empty slot or an object without that component; the caller then adds no handler to the
// button.
template <class C>
C* PopupOf(PopupManager* popups, objectIndex slot) {
    // The unsigned cast turns a negative slot into a huge one, so a single comparison refuses both
    // ends.
    if (popups == nullptr || static_cast<std::size_t>(slot) >= popups->popupObjects.size()) {
        return nullptr;
    }
    GameObject* o = popups->popupObjects[static_cast<std::size_t>(slot)].get();
    return o != nullptr ? o->GetComponent<C>() : nullptr;
}

using Element = TopBar::Element;

// The counters under the shop's name: an icon and a figure for each kind of delta.
struct CounterRow {
    Element icon;
    Element figure;
    const char* picture;
};
constexpr std::array<CounterRow, UiManager::kDeltaKinds> kCounters{{
    {Element::FriedChickenIcon, Element::FriedChickenText, "Icons/fried_chicken"},
    {Element::RawChickenIcon, Element::RawChickenText, "Icons/raw_chicken"},
    {Element::CrystalIcon, Element::CrystalText, "Icons/crystal"},
    {Element::LikeIcon, Element::LikeText, "Icons/like"},
}};

void BuildCounters(Runtime& rt, GameObject* top, UiManager* ui) {
    std::array<Text*, UiManager::kDeltaKinds> counters{};
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] = Counter(rt, top, kCounters[i].icon, kCounters[i].figure, UiManager::kDeltaX[i],
                              kCounterY, kCounters[i].picture);
        ui->effectSprites[i] = Resources::LoadSprite(kCounters[i].picture);
    }
    // These fixed indices repeat the row order of kCounters, and kDeltaX and effectSprites are
    // indexed by it too. Moving a row means moving its line here, or the manager holds one
    // counter's text as another's.
    ui->friedChickenText = counters[0];
    ui->rawChickenText = counters[1];
    ui->crystalText = counters[2];
    ui->likeText = counters[3];
}

// Buff icons in a row at the left, under the clock and below where the deltas float, clear of
// the tallest building's wings. Each has its days left on a dark badge.
void BuildBuffIcons(Runtime& rt, GameObject* element, UiManager* ui) {
    const auto& kBuffIcons = BalanceTables::kBuffIcons;
    // Centres start at -480 and step by 110, so the fourth icon is at -150. A badge reaches 24 +
    // 36 = 60 right of its icon's centre and the next icon begins at 110 - 43 = 67, which leaves
    // seven pixels. Both of the manager's lists grow in the same pass, so one index finds a buff's
    // icon and its days.
    for (std::size_t i = 0; i < kBuffIcons.size(); ++i) {
        Image* icon = SceneKit::Picture(rt, element, NameOf(Element::Buff) + std::to_string(i),
                                        Vec3(-480.0f + kBuffSpacing * static_cast<float>(i), kBuffY, 0.0f),
                                        Vec2(86.0f, 86.0f), kBuffIcons[i]);
        // Wide enough for three digits at the smallest readable size, within the icon's column.
        Image* badge = SceneKit::Picture(rt, icon->gameObject(), NameOf(Element::DaysBadge),
                                         Vec3(24.0f, -30.0f, 0.0f), Vec2(72.0f, 44.0f), "UI/badge");
        Text* days =
            SceneKit::Label(rt, badge->gameObject(), NameOf(Element::Days), Vec3(), Vec2(68.0f, 44.0f), "",
                            SceneKit::kMinFitFontSize, TextAnchor::MiddleCenter, kBarText);
        ui->buffObjects.push_back(icon->gameObject());
        ui->buffTexts.push_back(days);
    }
}

// The shop screen's buttons, a column on the right.
struct ButtonRow {
    Element name;
    const char* icon;
    const char* label;
    // The field of Parts that receives this button, which lets one loop fill fields of different
    // names.
    Button* TopBar::Parts::*part;
};
constexpr std::array<ButtonRow, 6> kButtons{{
    {Element::ManagementButton, "Icons/management", "menuManagement", &TopBar::Parts::management},
    {Element::ShopButton, "Icons/shop", "menuShop", &TopBar::Parts::shop},
    {Element::QuestButton, "Icons/quest", "menuQuest", &TopBar::Parts::quest},
    {Element::ChefButton, "Icons/chef", "menuChef", &TopBar::Parts::chef},
    {Element::BuildingButton, "Icons/building", "menuBuilding", &TopBar::Parts::building},
    {Element::SettingButton, "Icons/settings", "menuSetting", &TopBar::Parts::settings},
}};

// The tag's wood each side of its label.
constexpr float kTagMargin = 12.0f;

void BuildButtons(Runtime& rt, GameObject* element, TopBar::Parts& parts) {
    GameObject* column = SceneKit::Node(rt, element, NameOf(Element::Buttons),
                                        Vec3(TopBar::kButtonColumnX, 280.0f, 0.0f), Vec2(130.0f, 900.0f));
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // Centres run from 385 down to -365 within the column. A tag ends 68 + 23 = 91 below its
        // button's centre and the next button begins at 150 - 56 = 94, so a smaller step would
        // push them into each other.
        const float y = 385.0f - 150.0f * static_cast<float>(i);
        Button* b = SceneKit::MakeButton(rt, column, NameOf(kButtons[i].name), Vec3(0.0f, y, 0.0f),
                                         Vec2(112.0f, 112.0f), "UI/button_round");
        SceneKit::Picture(rt, b->gameObject(), "Icon", Vec3(), Vec2(76.0f, 76.0f), kButtons[i].icon);
        // The name on a wooden tag, readable over the sky and the building alike.
        Image* tag = SceneKit::Picture(
            rt, b->gameObject(), NameOf(Element::Tag), Vec3(TopBar::kButtonTagX, -68.0f, 0.0f),
            Vec2(TopBar::kButtonTagWidth, TopBar::kButtonTagHeight), "UI/label_tag");
        Text* label = SceneKit::Term(rt, tag->gameObject(), "Label", Vec3(),
                                     Vec2(TopBar::kButtonTagWidth - kTagMargin, 44.0f), kButtons[i].label,
                                     SceneKit::kMinFitFontSize, TextAnchor::MiddleCenter, kBarText);
        auto* growing = label->gameObject()->AddComponent<GrowingLabel>();
        // The label starts at 164 - 12 = 152 and may reach 270 - 12 = 258: the same margin is
        // taken off both widths, so the limit is the tag's, expressed for its label.
        growing->mostWidth = TopBar::kButtonTagMostWidth - kTagMargin;
        growing->frame = tag->gameObject();
        parts.tags.push_back(growing);
        parts.*kButtons[i].part = b;
    }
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

    // The name's rectangle spans -510 to -10, and the gold icon beside it begins at 120 - 35 = 85.
    ui->shopName =
        SceneKit::ShrinkToFit(SceneKit::Label(rt, top, NameOf(Element::UserName), Vec3(-260.0f, 50.0f, 0.0f),
                                              Vec2(500.0f, 80.0f), "", 48, TextAnchor::MiddleLeft, kBarText),
                              true);
    ui->goldText =
        Counter(rt, top, Element::GoldIcon, Element::GoldText, 120.0f, 50.0f, "Icons/gold", 370.0f);

    BuildCounters(rt, top, ui);
    BuildBuffIcons(rt, element, ui);
    BuildButtons(rt, element, parts);
    // Hangs on the quest button, so BuildButtons must have run. Its edge lies at 40 + 22 = 62
    // against the button's 56: it overhangs the upper right corner by six.
    Image* mark =
        SceneKit::Picture(rt, parts.quest->gameObject(), NameOf(Element::QuestMark), Vec3(40.0f, 40.0f, 0.0f),
                          Vec2(44.0f, 44.0f), "UI/mark", Color(0.9f, 0.1f, 0.1f, 1.0f));
    parts.questMark = mark->gameObject();
    parts.questMark->SetActive(false);

    // The popups are looked up once, here, so their containers must already be in `popups`; one
    // added later stays unbound.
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
