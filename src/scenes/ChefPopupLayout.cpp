/*
 * Builds the chef popup from three constexpr tables and hands the finished objects to a
 * ChefPopupScript. Build makes the frame first, then fills it: kChef once, kEffectRow once for
 * each effect, kSteps once. Objects are looked up by the ids declared in the header, then stored
 * in the script's fields or bound to its methods, so the layout keeps no state of its own. The
 * using enum lines bring the ids of all three tables into one scope, so a name may stand in only
 * one of them.
 */
#include "scenes/ChefPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/ChefPopupScript.h"
#include "scenes/GrowingLabel.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/PopupLayer.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum ChefPopupLayout::Chef;
using enum ChefPopupLayout::EffectRow;
using enum ChefPopupLayout::Step;

constexpr Vec2 kFrame{PopupLayer::kFrameWidth, PopupLayer::kFrameHeight};
constexpr Vec2 kButton{380.0f, 130.0f};
constexpr Vec2 kTab{900.0f, 260.0f};
constexpr Vec2 kBox{900.0f, 760.0f};
// The promotion panel's title and its close button share this height. It is worked out from the
// box's height, so a change to kBox.y carries both along.
constexpr float kBand = PanelKit::BandY(kBox.y, true);
// Centres of the "now" and "next" columns, shared by the heads in kChef and the figures in
// kEffectRow. At 170 wide they cover 55 to 225 and 275 to 445, which leaves exactly 50 for the
// arrow at (140 + 360) / 2 = 250. Move one column and the arrow follows, but its room changes.
constexpr float kNowX = 140.0f;
constexpr float kNextX = 360.0f;
constexpr int kSmall = PanelKit::kSmallSize;
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
constexpr Color kMuted = PanelKit::kMuted;
constexpr const char* kEnabled = PanelKit::kButtonEnabled;

constexpr LayoutElement kChef[] = {
    {Kind::Picture, ChefPicture, {0, 345}, {320, 320}, "Chef/0"},
    {Kind::Term, ChefRating, {0, 135}, {760, 80}, "", "chefRating0", 56},
    {Kind::Label, ChefLevel, {0, 75}, {200, 60}, "", "", 44, kCentre, kMuted},
    {Kind::Term, EffectNowLabel, {kNowX, 15}, {170, 50}, "", "effectNow", kSmall, kCentre, kMuted},
    {Kind::Term, EffectNextLabel, {kNextX, 15}, {170, 50}, "", "effectNext", kSmall, kCentre, kMuted},
};
// Stops the build when the rows and the ids in the header no longer agree. Add, remove or move an
// element in both places together.
static_assert(RowsFollowIds<ChefPopupLayout::Chef>(kChef));

// The first effect's row; each next one is 70 lower.
constexpr float kEffectStep = -70.0f;
// One row as it stands for effect 0; Build passes the shift for the others. The name spans -440 to
// 40, just short of the "now" column at 55. Only the name sets numberedTerm, as its wording
// differs from effect to effect, while the arrow shows the same text in every row.
constexpr LayoutElement kEffectRow[] = {
    {.kind = Kind::Term,
     .name = ChefEffectLabel,
     .position = {-200, -50},
     .size = {480, 60},
     .term = "chefEffect",
     .fontSize = 34,
     .anchor = kLeft,
     .numbered = true,
     .numberedTerm = true},
    {.kind = Kind::Label,
     .name = ChefEffectNow,
     .position = {kNowX, -50},
     .size = {170, 60},
     .fontSize = 38,
     .numbered = true},
    {.kind = Kind::Label,
     .name = ChefEffectArrow,
     .position = {(kNowX + kNextX) * 0.5f, -50},
     .size = {50, 60},
     .term = "\xe2\x86\x92",
     .fontSize = 34,
     .color = kMuted,
     .numbered = true},
    {.kind = Kind::Label,
     .name = ChefEffectNext,
     .position = {kNextX, -50},
     .size = {170, 60},
     .fontSize = 38,
     .color = PanelKit::kGain,
     .numbered = true},
};
static_assert(RowsFollowIds<ChefPopupLayout::EffectRow>(kEffectRow));

// The last field names the parent, and a child's position is measured inside it: the price at y 55
// lies in the upper half of the 260-high UpgradeTab, the button at -60 in the lower. Each parent's
// row stands above those of its children. UpgradeTab and ClassUpTab fill the same place at y -470,
// so only one of them should be on view at a time; ClassUpTab and ClassUpPopup start hidden, which
// leaves the level purchase as the first state.
constexpr LayoutElement kSteps[] = {
    {Kind::Rule, ChefRule, {0, -320}, {860, 0}},
    // The level within the class. The price gets the width of the row: near the top it runs
    // to twenty digits and more.
    {Kind::Node, UpgradeTab, {0, -470}, kTab},
    {Kind::Term,
     ChefUpgradeLabel,
     {-300, 55},
     {260, 60},
     "",
     "chefUpgradeCost",
     kSmall,
     kLeft,
     kMuted,
     UpgradeTab},
    {Kind::IconAmount,
     ChefUpgradeCost,
     {150, 55},
     {560, 0},
     "Icons/gold",
     "",
     40,
     kLeft,
     std::nullopt,
     UpgradeTab},
    {Kind::Button,
     ChefUpgradeButton,
     {0, -60},
     kButton,
     kEnabled,
     "chefUpgrade",
     40,
     kCentre,
     std::nullopt,
     UpgradeTab},
    // At the top of a class: the way to the promotion.
    {.kind = Kind::Node, .name = ClassUpTab, .position = {0, -470}, .size = kTab, .hidden = true},
    {Kind::Term, ClassUpHint, {0, 70}, {840, 70}, "", "classUpHint", 38, kCentre, std::nullopt, ClassUpTab},
    {Kind::Button,
     ClassUpButton,
     {0, -40},
     {440, 130},
     kEnabled,
     "classUpOpen",
     40,
     kCentre,
     std::nullopt,
     ClassUpTab},
    // The promotion's panel; its dim back catches touches meant for the chef popup under it.
    {.kind = Kind::Node, .name = ClassUpPopup, .position = {0, 0}, .size = kFrame, .hidden = true},
    {.kind = Kind::Picture,
     .name = Dim,
     .position = {0, 0},
     .size = {1080, 2400},
     .color = Color(0.0f, 0.0f, 0.0f, 0.5f),
     .parent = ClassUpPopup,
     .catchesTouches = true},
    {.kind = Kind::Picture,
     .name = Box,
     .position = {0, 0},
     .size = kBox,
     .picture = "UI/panel_small",
     .parent = ClassUpPopup,
     .catchesTouches = true},
    {Kind::Term, Title, {0, kBand}, {680, 100}, "", "classUpTitle", 52, kCentre, Color::White(), Box},
    {Kind::Button,
     ClassUpCloseButton,
     {360, kBand},
     {96, 96},
     "Icons/close",
     "",
     44,
     kCentre,
     std::nullopt,
     Box},
    {Kind::Row, ClassUpChance, {0, 145}, {760, 0}, "", "classUpChance", 40, kCentre, std::nullopt, Box},
    {Kind::Term, ClassUpNote, {0, 80}, {780, 84}, "", "classUpNote", kSmall, kCentre, kMuted, Box},
    {Kind::Button,
     ClassUpGoldButton,
     {-210, -30},
     kButton,
     kEnabled,
     "classUpWithGold",
     36,
     kCentre,
     std::nullopt,
     Box},
    {Kind::IconAmount,
     ClassUpGoldCost,
     {-210, -130},
     {340, 0},
     "Icons/gold",
     "",
     40,
     kLeft,
     std::nullopt,
     Box},
    {Kind::Button,
     ClassUpCrystalButton,
     {210, -30},
     kButton,
     kEnabled,
     "classUpWithCrystal",
     36,
     kCentre,
     std::nullopt,
     Box},
    {Kind::IconAmount,
     ClassUpCrystalCost,
     {210, -130},
     {340, 0},
     "Icons/crystal",
     "",
     40,
     kLeft,
     std::nullopt,
     Box},
    {Kind::Button,
     ClassUpCancelButton,
     {0, -262},
     {300, 100},
     PanelKit::kSmallEnabled,
     "cancel",
     36,
     kCentre,
     std::nullopt,
     Box},
};
static_assert(RowsFollowIds<ChefPopupLayout::Step>(kSteps));

// These buttons keep one picture: they grey while they cannot be used.
Button* Tinted(Button* button) {
    button->tintWhenDisabled = true;
    return button;
}

}  // namespace

ChefPopupScript* ChefPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* chef = slot->AddComponent<ChefPopupScript>();
    // The script gets an enabled and a disabled picture for the level purchase, which is why
    // upgradeButton does not go through Tinted as the two promotion buttons do.
    chef->ableUpgrade = Resources::LoadSprite(PanelKit::kButtonEnabled);
    chef->unableUpgrade = Resources::LoadSprite(PanelKit::kButtonDisabled);
    GameObject* frame = PanelKit::Frame(rt, slot, kFrame, "chefTitle");
    PanelKit::Bind(PanelKit::CloseButton(rt, frame), chef, &ChefPopupScript::HidePopup);

    const LayoutElements e = LayoutElements::Build(rt, frame, kChef);
    chef->chefImage = e.Get<Image>(ChefPicture);
    chef->chefRatingNameText = e.Get<Text>(ChefRating);
    chef->chefLevelText = e.Get<Text>(ChefLevel);
    for (int i = 0; i < ChefPopupScript::kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // The shift puts effect 0 at y -50, effect 1 at -120 and effect 2 at -190. Four rows end
        // at -290, above the rule at -320; a fifth would run across it, so a larger kRowCount
        // needs the lower half moved too. The loop index is also the effect's index in both of the
        // script's arrays.
        const LayoutElements r = LayoutElements::BuildNumbered(
            rt, frame, kEffectRow, i, Vec2(0.0f, kEffectStep * static_cast<float>(i)));
        chef->currentEffects[row] = r.Get<Text>(ChefEffectNow);
        chef->nextEffects[row] = r.Get<Text>(ChefEffectNext);
    }

    const LayoutElements s = LayoutElements::Build(rt, frame, kSteps);
    chef->upgradeTab = s.Object(UpgradeTab);
    chef->upgradeCostText = s.Get<Text>(ChefUpgradeCost);
    chef->upgradeButton = s.Get<Button>(ChefUpgradeButton);
    PanelKit::Bind(chef->upgradeButton, chef, &ChefPopupScript::Upgrade);
    chef->classUpTab = s.Object(ClassUpTab);
    PanelKit::Bind(s.Get<Button>(ClassUpButton), chef, &ChefPopupScript::CallClassUpgradePopup);
    chef->classUpPopup = s.Object(ClassUpPopup);
    PanelKit::Bind(s.Get<Button>(ClassUpCloseButton), chef, &ChefPopupScript::ExitClassUpgradePopup);
    chef->classUpPercentText = s.Get<Text>(ClassUpChance);
    // The chance is a short percentage; the note under it takes a second line evenly up and
    // down, only for a longer language's words.
    PanelKit::RowLabelRunsOn(chef->classUpPercentText, 100.0f);
    auto* note = s.Object(ClassUpNote)->AddComponent<GrowingLabel>();
    // The width limit is the note's own built width, so it gains height and not width. From 84 to
    // 96 it gains 6 above and 6 below.
    note->mostWidth = s.Object(ClassUpNote)->size.x;
    note->mostHeight = 96.0f;
    note->keepsMiddle = true;
    chef->classUpGoldButton = Tinted(s.Get<Button>(ClassUpGoldButton));
    PanelKit::Bind(chef->classUpGoldButton, chef, &ChefPopupScript::ClassUpgrade);
    chef->classUpGoldCost = s.Get<Text>(ClassUpGoldCost);
    chef->classUpCristalButton = Tinted(s.Get<Button>(ClassUpCrystalButton));
    PanelKit::Bind(chef->classUpCristalButton, chef, &ChefPopupScript::ClassUpgradeCristal);
    chef->classUpCristalCost = s.Get<Text>(ClassUpCrystalCost);
    PanelKit::Bind(s.Get<Button>(ClassUpCancelButton), chef, &ChefPopupScript::CancleClassUpgrade);
    return chef;
}

}  // namespace fry
