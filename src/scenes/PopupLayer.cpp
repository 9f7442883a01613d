#include "scenes/PopupLayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "management/ChickenBuyPopupScript.h"
#include "scenes/LanguageChoiceLook.h"
#include "scenes/SceneKit.h"
#include "ui/MainPopupScript.h"
#include "ui/NamePopupScript.h"
#include "ui/OneWayPopupScript.h"
#include "ui/PopupFunctionCallScript.h"
#include "ui/PopupManager.h"
#include "ui/SettingPopupScript.h"
#include "ui/ShopPopup.h"
#include "ui/TutorialPopup.h"
#include "ui/TwoWayPopupScript.h"

namespace fry {
namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int kTitleSize = 56;
constexpr float kTop = PopupLayer::kFrameHeight * 0.5f;
// The notice and the confirmation.
constexpr float kMessageHeight = 760.0f;
constexpr float kMessageButtonY = -270.0f;

// A panel picture and where its red header band lies, in the picture's own pixels.
struct PanelPicture {
    const char* sprite;
    float height;
    float bandTop;
    float bandBottom;
};
constexpr PanelPicture kLargePanel{"UI/panel", 1400.0f, 24.0f, 174.0f};
constexpr PanelPicture kSmallPanel{"UI/panel_small", 640.0f, 24.0f, 144.0f};

// The header band of a panel stretched to `frameHeight`: its centre from the frame's centre
// and its height.
float BandY(const PanelPicture& p, float frameHeight) {
    return frameHeight * 0.5f - frameHeight * (p.bandTop + p.bandBottom) * 0.5f / p.height;
}
float BandHeight(const PanelPicture& p, float frameHeight) {
    return frameHeight * (p.bandBottom - p.bandTop) / p.height;
}

// The frame every built-in popup sits in: the panel picture and its title in the header band.
GameObject* Frame(Runtime& rt, GameObject* slot, Vec2 size, const std::string& titleTerm,
                  const PanelPicture& picture = kLargePanel) {
    Image* panel = SceneKit::Picture(rt, slot, "Frame", Vec3(), size, picture.sprite, Color::White(), true);
    SceneKit::Term(rt, panel->gameObject(), "Title", Vec3(0.0f, BandY(picture, size.y), 0.0f),
                   Vec2(size.x - 220.0f, BandHeight(picture, size.y) * 0.8f), titleTerm, kTitleSize,
                   TextAnchor::MiddleCenter, Color::White());
    return panel->gameObject();
}

// The close control at the right end of the header band.
Button* CloseButton(Runtime& rt, GameObject* frame, const PanelPicture& picture = kLargePanel) {
    const Vec2 s = frame->size;
    const float side = std::min(96.0f, BandHeight(picture, s.y) * 0.85f);
    return SceneKit::MakeButton(rt, frame, "CloseButton", Vec3(s.x * 0.5f - 90.0f, BandY(picture, s.y), 0.0f),
                                Vec2(side, side), "Icons/close");
}

template <class C>
void Bind(Button* button, C* component, void (C::*method)()) {
    button->onClick.Add(Action::Method(component, method));
}

void BuildContainer(Runtime& rt, GameObject* slot, bool management, const PopupLayer::SlotBuilder& builder) {
    // The forwarder comes first: the manager runs the first popup component it finds.
    auto* forward = slot->AddComponent<PopupFunctionCallScript>();
    GameObject* frame = Frame(rt, slot, Vec2(PopupLayer::kFrameWidth, PopupLayer::kFrameHeight),
                              management ? "managementTitle" : "shopTitle");
    Button* close = CloseButton(rt, frame);
    if (management) {
        auto* popup = slot->AddComponent<MainPopupScript>();
        Bind(close, popup, &MainPopupScript::Hidepopup);
    } else {
        auto* popup = slot->AddComponent<ShopPopup>();
        Bind(close, popup, &ShopPopup::HidePopup);
    }
    GameObject* content =
        SceneKit::Node(rt, frame, "Content", Vec3(0.0f, -70.0f, 0.0f),
                       Vec2(PopupLayer::kFrameWidth - 60.0f, PopupLayer::kFrameHeight - 260.0f));
    if (builder) {
        builder(PopupLayer::SlotContext{rt, slot, content, forward});
    }
}

void BuildSettings(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<SettingPopupScript>();
    GameObject* frame = Frame(rt, slot, Vec2(900.0f, 1000.0f), "settingTitle");
    Bind(CloseButton(rt, frame), popup, &SettingPopupScript::HidePopup);

    SceneKit::Term(rt, frame, "BgmLabel", Vec3(0.0f, 280.0f, 0.0f), Vec2(700.0f, 80.0f), "bgmLabel");
    popup->BGMSlider =
        SceneKit::MakeSlider(rt, frame, "BgmSlider", Vec3(0.0f, 160.0f, 0.0f), Vec2(700.0f, 50.0f));
    SceneKit::Term(rt, frame, "SfxLabel", Vec3(0.0f, 40.0f, 0.0f), Vec2(700.0f, 80.0f), "sfxLabel");
    popup->SFXSlider =
        SceneKit::MakeSlider(rt, frame, "SfxSlider", Vec3(0.0f, -50.0f, 0.0f), Vec2(700.0f, 50.0f));
    popup->BGMSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnBgmSliderChange(); });
    popup->SFXSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnSfxSliderChange(); });

    SceneKit::Term(rt, frame, "LanguageLabel", Vec3(0.0f, -180.0f, 0.0f), Vec2(700.0f, 80.0f),
                   "languageLabel");
    Button* korean = SceneKit::MakeButton(rt, frame, "KoreanButton", Vec3(-170.0f, -300.0f, 0.0f),
                                          Vec2(300.0f, 110.0f), "UI/button_enabled", "languageKorean");
    Bind(korean, popup, &SettingPopupScript::OnKoreanClicked);
    Button* english = SceneKit::MakeButton(rt, frame, "EnglishButton", Vec3(170.0f, -300.0f, 0.0f),
                                           Vec2(300.0f, 110.0f), "UI/button_enabled", "languageEnglish");
    Bind(english, popup, &SettingPopupScript::OnEnglishClicked);
    frame->AddComponent<LanguageChoiceLook>()->buttons = {{korean, "ko"}, {english, "en"}};
}

void BuildName(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<NamePopupScript>();
    GameObject* frame = Frame(rt, slot, Vec2(900.0f, 640.0f), "nameTitle", kSmallPanel);
    SceneKit::Term(rt, frame, "NameHint", Vec3(0.0f, 115.0f, 0.0f), Vec2(780.0f, 100.0f), "nameHint", 38);
    popup->targetInput = SceneKit::MakeInputField(rt, frame, "NameInput", Vec3(0.0f, -15.0f, 0.0f),
                                                  Vec2(700.0f, 120.0f), "namePlaceholder");
    Bind(SceneKit::MakeButton(rt, frame, "NameConfirmButton", Vec3(0.0f, -185.0f, 0.0f), Vec2(360.0f, 120.0f),
                              "UI/button_enabled", "nameConfirm"),
         popup, &NamePopupScript::OnSetNameButtonClicked);
}

void BuildChickenBuy(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<ChickenBuyPopupScript>();
    GameObject* frame = Frame(rt, slot, Vec2(900.0f, 1100.0f), "buyChickenTitle");
    Bind(CloseButton(rt, frame), popup, &ChickenBuyPopupScript::HidePopup);

    SceneKit::Picture(rt, frame, "ChickenIcon", Vec3(0.0f, 280.0f, 0.0f), Vec2(200.0f, 200.0f),
                      "Icons/raw_chicken");
    popup->rawChickenInput = SceneKit::MakeInputField(rt, frame, "CountInput", Vec3(0.0f, 110.0f, 0.0f),
                                                      Vec2(500.0f, 110.0f), "buyChickenPlaceholder");
    popup->targetSlider =
        SceneKit::MakeSlider(rt, frame, "CountSlider", Vec3(0.0f, -20.0f, 0.0f), Vec2(700.0f, 50.0f));

    struct Row {
        const char* label;
        const char* term;
        const char* value;
    };
    constexpr std::array<Row, 3> kRows{{{"CountLabel", "buyChickenCount", "RawChickenValue"},
                                        {"CostLabel", "buyChickenCost", "CostValue"},
                                        {"MaxLabel", "buyChickenMax", "MaxValue"}}};
    std::array<Text*, 3> values{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const float y = -130.0f - 80.0f * static_cast<float>(i);
        SceneKit::Term(rt, frame, kRows[i].label, Vec3(-180.0f, y, 0.0f), Vec2(380.0f, 70.0f), kRows[i].term,
                       40, TextAnchor::MiddleLeft);
        values[i] = SceneKit::Label(rt, frame, kRows[i].value, Vec3(200.0f, y, 0.0f), Vec2(360.0f, 70.0f), "",
                                    40, TextAnchor::MiddleRight);
    }
    popup->rawChicken = values[0];
    popup->cost = values[1];
    popup->maxRawChicken = values[2];

    Bind(SceneKit::MakeButton(rt, frame, "BuyButton", Vec3(0.0f, -420.0f, 0.0f), Vec2(400.0f, 120.0f),
                              "UI/button_enabled", "buyChickenConfirm"),
         popup, &ChickenBuyPopupScript::OnConfirmButtonClicked);
    popup->rawChickenInput->onValueChanged.AddListener(
        popup, [popup](const std::string&) { popup->OnInputFieldChanged(); });
    popup->targetSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnSliderChanged(); });
}

template <class P>
P* BuildMessage(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<P>();
    GameObject* frame = Frame(rt, slot, Vec2(900.0f, kMessageHeight), "", kSmallPanel);
    popup->nameText = frame->FindChild("Title")->GetComponent<Text>();
    // Room for a long explanation (the income tax's brackets); longer ones get smaller.
    popup->contentText =
        SceneKit::Term(rt, frame, "Content", Vec3(0.0f, 10.0f, 0.0f), Vec2(800.0f, 390.0f), "", 38);
    return popup;
}

void BuildTwoWay(Runtime& rt, GameObject* slot) {
    auto* popup = BuildMessage<TwoWayPopupScript>(rt, slot);
    GameObject* frame = slot->FindChild("Frame");
    Bind(SceneKit::MakeButton(rt, frame, "YesButton", Vec3(-190.0f, kMessageButtonY, 0.0f),
                              Vec2(320.0f, 120.0f), "UI/button_enabled", "yes"),
         popup, &TwoWayPopupScript::OnConfirmClicked);
    Bind(SceneKit::MakeButton(rt, frame, "NoButton", Vec3(190.0f, kMessageButtonY, 0.0f),
                              Vec2(320.0f, 120.0f), "UI/button_disabled", "no"),
         popup, &TwoWayPopupScript::OnDeclineClicked);
}

void BuildOneWay(Runtime& rt, GameObject* slot) {
    auto* popup = BuildMessage<OneWayPopupScript>(rt, slot);
    GameObject* frame = slot->FindChild("Frame");
    Bind(SceneKit::MakeButton(rt, frame, "OkButton", Vec3(0.0f, kMessageButtonY, 0.0f), Vec2(360.0f, 120.0f),
                              "UI/button_enabled", "ok"),
         popup, &OneWayPopupScript::OnConfirmClicked);
}

void BuildTutorial(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<TutorialPopup>();
    GameObject* frame =
        Frame(rt, slot, Vec2(PopupLayer::kFrameWidth, PopupLayer::kFrameHeight), "tutorialHead");
    // The head line is the frame's title, with the page numbers as its parameter.
    GameObject* head = frame->FindChild("Title");
    head->name = "Head";
    popup->headText = head->GetComponent<Text>();
    popup->targetImage =
        SceneKit::Picture(rt, frame, "Picture", Vec3(0.0f, 150.0f, 0.0f), Vec2(700.0f, 700.0f), "Tutorial/0");
    popup->targetText = SceneKit::Term(rt, frame, "Page", Vec3(0.0f, -360.0f, 0.0f), Vec2(840.0f, 260.0f),
                                       "tutorial0", 38, TextAnchor::UpperCenter);
    popup->nextButton = SceneKit::MakeButton(rt, frame, "NextButton", Vec3(0.0f, -kTop + 110.0f, 0.0f),
                                             Vec2(400.0f, 120.0f), "UI/button_enabled", "next");
    Bind(popup->nextButton, popup, &TutorialPopup::CallNextTutorialImage);
    popup->tutorialMax = PopupLayer::kTutorialPages - 1;
    for (int i = 0; i < PopupLayer::kTutorialPages; ++i) {
        popup->images.push_back(Resources::LoadSprite("Tutorial/" + std::to_string(i)));
    }
}

}  // namespace

PopupManager* PopupLayer::Build(Runtime& rt, GameObject* canvas, const SlotBuilders& slotBuilders) {
    Runtime::BuildScope scope(rt);
    const float height = Canvas::kReferenceWidth * static_cast<float>(rt.screenHeight()) /
                         static_cast<float>(rt.screenWidth() > 0 ? rt.screenWidth() : 1);
    GameObject* root = SceneKit::Node(rt, canvas, "Popups", Vec3(), Vec2(Canvas::kReferenceWidth, height));
    auto* manager = root->AddComponent<PopupManager>();

    // Catches every touch behind the open popups.
    Image* back = SceneKit::Picture(rt, root, "BackPanel", Vec3(), Vec2(Canvas::kReferenceWidth, height), "",
                                    kDim, true);
    back->gameObject()->localScale = Vec3(0.0f, 0.0f, 0.0f);
    manager->backPanel = back->gameObject();

    static constexpr std::array<const char*, kObjectIndexCount> kNames{
        "ManagementPopup", "SettingPopup",    "MailPopup",        "ShopPopup",  "NamePopup",
        "ReceiptPopup",    "ChickenBuyPopup", "SelectAlertPopup", "AlertPopup", "QuestPopup",
        "BuildingPopup",   "ChefPopup",       "TutorialPopup"};
    std::array<GameObject*, kObjectIndexCount> slots{};
    for (int i = 0; i < kObjectIndexCount; ++i) {
        GameObject* slot = SceneKit::Node(rt, root, kNames[static_cast<std::size_t>(i)], Vec3(),
                                          Vec2(kFrameWidth, kFrameHeight));
        slot->localScale = Vec3(0.0f, 0.0f, 0.0f);
        slots[static_cast<std::size_t>(i)] = slot;
        manager->popupObjects.emplace_back(slot);
    }
    // Drawing order: the panels, then the first-run popups, the receipt and the purchase,
    // and the two message popups above everything, so that a notice opened from any panel
    // is seen.
    static constexpr std::array<objectIndex, kObjectIndexCount> kDrawOrder{
        objectIndex::managementPopup, objectIndex::settingPopup,    objectIndex::mailPopup,
        objectIndex::shopPopup,       objectIndex::questPopup,      objectIndex::buildingPopup,
        objectIndex::chefPopup,       objectIndex::namePopup,       objectIndex::tutorialPopup,
        objectIndex::endOfMonthPopup, objectIndex::newChickenPopup, objectIndex::selectAlertPopup,
        objectIndex::alertPopup};
    for (objectIndex i : kDrawOrder) {
        slots[static_cast<std::size_t>(i)]->SetAsLastSibling();
    }

    const auto slotOf = [&](objectIndex i) { return slots[static_cast<std::size_t>(i)]; };
    const auto fill = [&](objectIndex i, const SlotBuilder& builder) {
        if (builder) {
            builder(SlotContext{rt, slotOf(i), slotOf(i), nullptr});
        }
    };
    BuildContainer(rt, slotOf(objectIndex::managementPopup), true, slotBuilders.management);
    BuildSettings(rt, slotOf(objectIndex::settingPopup));
    fill(objectIndex::mailPopup, slotBuilders.mail);
    BuildContainer(rt, slotOf(objectIndex::shopPopup), false, slotBuilders.shop);
    BuildName(rt, slotOf(objectIndex::namePopup));
    fill(objectIndex::endOfMonthPopup, slotBuilders.receipt);
    BuildChickenBuy(rt, slotOf(objectIndex::newChickenPopup));
    BuildTwoWay(rt, slotOf(objectIndex::selectAlertPopup));
    BuildOneWay(rt, slotOf(objectIndex::alertPopup));
    fill(objectIndex::questPopup, slotBuilders.quest);
    fill(objectIndex::buildingPopup, slotBuilders.building);
    fill(objectIndex::chefPopup, slotBuilders.chef);
    BuildTutorial(rt, slotOf(objectIndex::tutorialPopup));

    for (GameObject* slot : slots) {
        slot->SetActive(false);
    }
    return manager;
}

}  // namespace fry
