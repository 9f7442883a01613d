/*
 * Lays out the quest popup from a table and hands the finished texts, pictures and buttons to the
 * slot's QuestPopup component; a separate step joins the shop screen's quest button to that popup.
 * Build has to run for the quest slot before BindQuestButton, which finds the popup by looking for
 * that component in the slot. The table gives only the starting look: the quest's own texts are
 * blank, the reward button wears its disabled picture and the trophy is hidden.
 */
#include "scenes/QuestPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "quests/QuestButtonNotificationManager.h"
#include "quests/QuestPopup.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum QuestPopupLayout::Element;

constexpr float kWidth = QuestPopupLayout::kWidth;
// Positions count from the parent's centre, so the top edge is at 600 and the heading, at kTop -
// 90, stands at y 510.
constexpr float kTop = QuestPopupLayout::kHeight * 0.5f;
constexpr Color kCountColor{0.45f, 0.30f, 0.18f, 1.0f};
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
constexpr Color kWhite = Color::White();
constexpr Color kOnButton = SceneKit::kButtonTextColor;
// The reward's icon lies in the card's light square, its amount or buff to the right.
constexpr float kIconX = -290.0f;
// The box is 760 wide, so its left edge is at -380 and the icon covers x -345 to -235; the 520
// wide amount centred here starts at -190, clear of it.
constexpr float kTextX = 70.0f;

// The reward rows are placed from the centre of RewardBox and move with it. Crystal and money
// share one spot, as do the amount and the buff's name, so only one of each pair can show without
// overlapping.
constexpr LayoutElement kElements[] = {
    {.kind = Kind::Picture,
     .name = Frame,
     .position = {0, 0},
     .size = {kWidth, QuestPopupLayout::kHeight},
     .picture = "UI/panel",
     .catchesTouches = true},
    {Kind::Term,
     Heading,
     {0, kTop - 90},
     {kWidth - 200, 110},
     "",
     "questPopupTitle",
     60,
     kCentre,
     kWhite,
     Frame},
    {Kind::Button,
     QuestCloseButton,
     {kWidth * 0.5f - 80, kTop - 80},
     {110, 110},
     "Icons/close",
     "",
     44,
     kCentre,
     std::nullopt,
     Frame},
    // The quest: its name, what to do, and how far along the player is.
    {Kind::Term, QuestTitle, {0, 350}, {800, 100}, "", "", 54, kCentre, std::nullopt, Frame},
    {Kind::Term,
     QuestContent,
     {0, 170},
     {780, 240},
     "",
     "",
     40,
     TextAnchor::UpperCenter,
     std::nullopt,
     Frame},
    {Kind::Slider, QuestProgress, {0, 0}, {720, 56}, "", "", 44, kCentre, std::nullopt, Frame},
    {Kind::Label, QuestProgressCount, {0, -75}, {720, 60}, "", "", 40, kCentre, kCountColor, Frame},
    // The reward: its icon, and the amount or the buff's name.
    {Kind::Picture, RewardBox, {0, -250}, {760, 200}, "UI/slot", "", 0, kCentre, std::nullopt, Frame},
    {Kind::Picture,
     RewardCrystal,
     {kIconX, 0},
     {110, 110},
     "Icons/crystal",
     "",
     0,
     kCentre,
     std::nullopt,
     RewardBox},
    {Kind::Picture,
     RewardMoney,
     {kIconX, 0},
     {110, 110},
     "Icons/gold",
     "",
     0,
     kCentre,
     std::nullopt,
     RewardBox},
    {Kind::Term,
     RewardLabel,
     {kTextX, 50},
     {520, 50},
     "",
     "questRewardLabel",
     34,
     kCentre,
     kCountColor,
     RewardBox},
    {Kind::Label, RewardCount, {kTextX, -25}, {520, 90}, "", "", 52, kCentre, std::nullopt, RewardBox},
    {Kind::Term, RewardBuff, {kTextX, -25}, {560, 90}, "", "", 44, kCentre, std::nullopt, RewardBox},
    {Kind::Button,
     QuestRewardButton,
     {0, -460},
     {420, 140},
     "UI/button_disabled",
     "",
     44,
     kCentre,
     std::nullopt,
     Frame},
    {Kind::Term, Label, {0, 28}, {380, 56}, "", "questClaim", 38, kCentre, kOnButton, QuestRewardButton},
    {Kind::Label, Amount, {0, -28}, {380, 56}, "", "0", 38, kCentre, kOnButton, QuestRewardButton},
    // Once the chain is done: a trophy under the congratulations, where the bar and the
    // reward were.
    {.kind = Kind::Picture,
     .name = QuestEndTrophy,
     .position = {0, -250},
     .size = {360, 360},
     .picture = "Icons/trophy",
     .parent = Frame,
     .hidden = true},
};
// Stops the build when the rows and the header's id list fall out of step: an element is added,
// moved or removed in both places.
static_assert(RowsFollowIds<QuestPopupLayout::Element>(kElements));

}  // namespace

void QuestPopupLayout::Build(const PopupLayer::SlotContext& context) {
    auto* popup = context.slot->AddComponent<QuestPopup>();
    const LayoutElements e = LayoutElements::Build(context.rt, context.slot, kElements);
    PanelKit::Bind(e.Get<Button>(QuestCloseButton), popup, &QuestPopup::HidePopup);
    popup->titleText = e.Get<Text>(QuestTitle);
    popup->contentText = e.Get<Text>(QuestContent);
    popup->progressSlider = e.Get<Slider>(QuestProgress);
    // The bar only displays progress, so the player can't drag it. The handle is switched off
    // while the slider still points to it, and the pointer is cleared after that; in the other
    // order the call would go through null.
    popup->progressSlider->interactable = false;
    popup->progressSlider->handleRect->SetActive(false);
    popup->progressSlider->handleRect = nullptr;
    popup->sliderCount = e.Get<Text>(QuestProgressCount);
    popup->cristalImage = e.Object(RewardCrystal);
    popup->moneyImage = e.Object(RewardMoney);
    popup->rewardCountText = e.Get<Text>(RewardCount);
    popup->buffRewardCountText = e.Get<Text>(RewardBuff);
    popup->enableSprite = Resources::LoadSprite(PanelKit::kButtonEnabled);
    popup->disableSprite = Resources::LoadSprite(PanelKit::kButtonDisabled);
    popup->rewardButton = e.Get<Button>(QuestRewardButton);
    popup->rewardButton->interactable = false;
    popup->buttonText = e.Get<Text>(Amount);
    PanelKit::Bind(popup->rewardButton, popup, &QuestPopup::GetReward);
    // What gives way to the trophy, which covers the same area. RewardBox stands for its icons and
    // texts too, since they are its children.
    popup->questParts = {popup->progressSlider->gameObject(), popup->sliderCount->gameObject(),
                         e.Object(RewardBox), e.Object(QuestRewardButton)};
    popup->endMark = e.Object(QuestEndTrophy);
}

void QuestPopupLayout::BindQuestButton(Runtime& rt, const TopBar::Parts& topBar, PopupManager* popups) {
    if (topBar.quest == nullptr) {
        return;
    }
    Runtime::BuildScope scope(rt);
    // Added before the check on `popups`, so the mark has its manager even where there is no popup
    // to open.
    auto* mark = topBar.quest->gameObject()->AddComponent<QuestButtonNotificationManager>();
    mark->notificationObject = topBar.questMark;
    if (popups == nullptr) {
        return;
    }
    // The enum value serves as the index into popupObjects. With an empty slot, or one without a
    // QuestPopup, the button simply gets no click action.
    GameObject* slot = popups->popupObjects[static_cast<std::size_t>(objectIndex::questPopup)].get();
    if (auto* popup = slot != nullptr ? slot->GetComponent<QuestPopup>() : nullptr) {
        topBar.quest->onClick.Add(Action::Method(popup, &QuestPopup::ShowPopup));
    }
}

}  // namespace fry
