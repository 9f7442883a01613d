/*
 * Builds the quest popup's objects and hands them to the QuestPopup component on the slot, then
 * separately connects the shop's quest button to that component. Build has to run before
 * BindQuestButton, which looks the component up in the popup manager's slot. Texts that change
 * with the quest are created empty here, and the component holds the pointers through which they
 * are reached.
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
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

// The frame's upper edge measured from its centre, 600, from which the heading and the close
// button are placed.
constexpr float kTop = QuestPopupLayout::kHeight * 0.5f;
constexpr Color kCountColor{0.45f, 0.30f, 0.18f, 1.0f};

}  // namespace

// Opens no build scope of its own; as a slot builder it runs inside the one PopupLayer::Build
// holds.
void QuestPopupLayout::Build(const PopupLayer::SlotContext& context) {
    Runtime& rt = context.rt;
    auto* popup = context.slot->AddComponent<QuestPopup>();
    GameObject* frame = SceneKit::Picture(rt, context.slot, "Frame", Vec3(), Vec2(kWidth, kHeight),
                                          "UI/panel", Color::White(), true)
                            ->gameObject();
    SceneKit::Term(rt, frame, "Heading", Vec3(0.0f, kTop - 90.0f, 0.0f), Vec2(kWidth - 200.0f, 110.0f),
                   "questPopupTitle", 60, TextAnchor::MiddleCenter, Color::White());
    PanelKit::Bind(
        SceneKit::MakeButton(rt, frame, "QuestCloseButton", Vec3(kWidth * 0.5f - 80.0f, kTop - 80.0f, 0.0f),
                             Vec2(110.0f, 110.0f), "Icons/close"),
        popup, &QuestPopup::HidePopup);

    // The quest: its name, what to do, and how far along the player is.
    popup->titleText =
        SceneKit::Term(rt, frame, "QuestTitle", Vec3(0.0f, 350.0f, 0.0f), Vec2(800.0f, 100.0f), "", 54);
    popup->contentText = SceneKit::Term(rt, frame, "QuestContent", Vec3(0.0f, 170.0f, 0.0f),
                                        Vec2(780.0f, 240.0f), "", 40, TextAnchor::UpperCenter);
    popup->progressSlider =
        SceneKit::MakeSlider(rt, frame, "QuestProgress", Vec3(0.0f, 0.0f, 0.0f), Vec2(720.0f, 56.0f));
    // The bar only displays progress, so it takes no input and its handle is hidden. The handle
    // must be deactivated before the pointer to it is cleared.
    popup->progressSlider->interactable = false;
    popup->progressSlider->handleRect->SetActive(false);
    popup->progressSlider->handleRect = nullptr;
    popup->sliderCount = SceneKit::Label(rt, frame, "QuestProgressCount", Vec3(0.0f, -75.0f, 0.0f),
                                         Vec2(720.0f, 60.0f), "", 40, TextAnchor::MiddleCenter, kCountColor);

    // The reward: its icon in the card's light square, and the amount or the buff's name.
    GameObject* box =
        SceneKit::Picture(rt, frame, "RewardBox", Vec3(0.0f, -250.0f, 0.0f), Vec2(760.0f, 200.0f), "UI/slot")
            ->gameObject();
    // Offsets from the centre of the reward box, which is 760 wide. The icon covers -345 to -235
    // and the count text -190 to 330, so they do not touch.
    constexpr float kIconX = -290.0f;
    constexpr float kTextX = 70.0f;
    // The crystal and the money share one spot, as do the count and the buff text below. Nothing
    // here hides either of a pair, so showing just one is left to the popup component.
    popup->cristalImage = SceneKit::Picture(rt, box, "RewardCrystal", Vec3(kIconX, 0.0f, 0.0f),
                                            Vec2(110.0f, 110.0f), "Icons/crystal")
                              ->gameObject();
    popup->moneyImage = SceneKit::Picture(rt, box, "RewardMoney", Vec3(kIconX, 0.0f, 0.0f),
                                          Vec2(110.0f, 110.0f), "Icons/gold")
                            ->gameObject();
    SceneKit::Term(rt, box, "RewardLabel", Vec3(kTextX, 50.0f, 0.0f), Vec2(520.0f, 50.0f), "questRewardLabel",
                   34, TextAnchor::MiddleCenter, kCountColor);
    popup->rewardCountText =
        SceneKit::Label(rt, box, "RewardCount", Vec3(kTextX, -25.0f, 0.0f), Vec2(520.0f, 90.0f), "", 52);
    popup->buffRewardCountText =
        SceneKit::Term(rt, box, "RewardBuff", Vec3(kTextX, -25.0f, 0.0f), Vec2(560.0f, 90.0f), "", 44);

    popup->enableSprite = Resources::LoadSprite("UI/button_enabled");
    popup->disableSprite = Resources::LoadSprite("UI/button_disabled");
    // Starts with the disabled picture and not interactable, so picture and state agree before any
    // quest is shown. A later change has to keep the two together.
    popup->rewardButton = SceneKit::MakeButton(rt, frame, "QuestRewardButton", Vec3(0.0f, -460.0f, 0.0f),
                                               Vec2(420.0f, 140.0f), "UI/button_disabled");
    popup->rewardButton->interactable = false;
    GameObject* button = popup->rewardButton->gameObject();
    SceneKit::Term(rt, button, "Label", Vec3(0.0f, 28.0f, 0.0f), Vec2(380.0f, 56.0f), "questClaim", 38,
                   TextAnchor::MiddleCenter, Color::White());
    popup->buttonText = SceneKit::Label(rt, button, "Amount", Vec3(0.0f, -28.0f, 0.0f), Vec2(380.0f, 56.0f),
                                        "0", 38, TextAnchor::MiddleCenter, Color::White());
    PanelKit::Bind(popup->rewardButton, popup, &QuestPopup::GetReward);

    // Once the chain is done: a trophy under the congratulations, where the bar and the
    // reward were.
    popup->questParts = {popup->progressSlider->gameObject(), popup->sliderCount->gameObject(), box, button};
    popup->endMark = SceneKit::Picture(rt, frame, "QuestEndTrophy", Vec3(0.0f, -250.0f, 0.0f),
                                       Vec2(360.0f, 360.0f), "Icons/trophy")
                         ->gameObject();
    popup->endMark->SetActive(false);
}

// Puts the notification manager on the button even when there is no popup manager; only the click
// needs one. Meant to run once per button, since each call adds a component and a click handler
// again.
void QuestPopupLayout::BindQuestButton(Runtime& rt, const TopBar::Parts& topBar, PopupManager* popups) {
    if (topBar.quest == nullptr) {
        return;
    }
    Runtime::BuildScope scope(rt);
    auto* mark = topBar.quest->gameObject()->AddComponent<QuestButtonNotificationManager>();
    mark->notificationObject = topBar.questMark;
    if (popups == nullptr) {
        return;
    }
    // PopupLayer fills popupObjects in objectIndex order, so the enum value serves directly as the
    // position.
    GameObject* slot = popups->popupObjects[static_cast<std::size_t>(objectIndex::questPopup)].get();
    // A slot whose builder was not supplied has no QuestPopup, and the button then gets no click
    // handler.
    if (auto* popup = slot != nullptr ? slot->GetComponent<QuestPopup>() : nullptr) {
        topBar.quest->onClick.Add(Action::Method(popup, &QuestPopup::ShowPopup));
    }
}

}  // namespace fry
