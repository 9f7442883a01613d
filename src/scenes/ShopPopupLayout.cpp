/*
 * Builds the three tabs of the shop from the balance tables, one card per offer. Each builder
 * fills the body of its tab, puts a script on every card's button, hands it the offer's numbers,
 * sprites and texts, and binds the click to it. Build makes the tab bar first, since its contents
 * are the bodies the builders fill, and returns the scripts so that the caller can reach them.
 */
#include "scenes/ShopPopupLayout.h"

#include <string>

#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/AdButtonScript.h"
#include "management/BuffTab.h"
#include "management/BuffTabButtonScript.h"
#include "management/ExchangeTabScript.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"
#include "state/BalanceTables.h"
#include "ui/ManagingButtonsScript.h"
#include "ui/PopupFunctionCallScript.h"

namespace fry {
namespace {

// The columns are measured from the card's centre, whose edges lie at -440 and 440. The button
// covers 205 to 425, and a text 440 wide at kTextX covers -240 to 200, so it ends just short of
// the button. Widening one column means moving its neighbour.
constexpr float kCardWidth = 880.0f;
constexpr float kCardHeight = 210.0f;
constexpr float kIconX = -335.0f;  // the light square on the left of a card
constexpr float kTextX = -20.0f;
constexpr float kButtonX = 315.0f;
constexpr Vec2 kButtonSize{220.0f, 110.0f};

// Returns the card's background object, so that the callers can hang their texts and button on it.
// Its icon can be raised and made smaller to leave room for a line beneath it.
GameObject* Card(Runtime& rt, GameObject* body, const std::string& name, float y, const std::string& icon,
                 float iconY = 0.0f, float iconSize = 130.0f) {
    GameObject* card =
        SceneKit::Picture(rt, body, name, Vec3(0.0f, y, 0.0f), Vec2(kCardWidth, kCardHeight), "UI/slot")
            ->gameObject();
    SceneKit::Picture(rt, card, "Icon", Vec3(kIconX, iconY, 0.0f), Vec2(iconSize, iconSize), icon);
    return card;
}

// The term serves as the object's name too.
void Hint(Runtime& rt, GameObject* body, const std::string& term, float y) {
    SceneKit::Term(rt, body, term, Vec3(0.0f, y, 0.0f), Vec2(840.0f, 100.0f), term, 30,
                   TextAnchor::MiddleCenter, PanelKit::kMuted);
}

BuffTab* BuildBuffs(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<BuffTab>();
    tab->buttonEnable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    tab->buttonDisable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    auto* group = body->AddComponent<ManagingButtonsScript>();
    // Indexed by the buff's place in the balance table, so the order must match it and a fifth
    // buff needs a fifth path here.
    static constexpr const char* kIcons[] = {"Icons/buff_frying", "Icons/buff_employee", "Icons/buff_like",
                                             "Icons/buff_price"};
    const auto& buffs = BalanceTables::Current().buffs;
    for (int i = 0; i < static_cast<int>(buffs.size()); ++i) {
        const std::string n = std::to_string(i);
        // Cards 210 high at steps of 230 leave gaps of 20. Four of them sit at 400, 170, -60 and
        // -290; the last ends at -395, just above the hint, whose box starts at -405.
        GameObject* card = Card(rt, body, "BuffCard" + n, 400.0f - 230.0f * static_cast<float>(i), kIcons[i]);
        SceneKit::Term(rt, card, "Name", Vec3(kTextX, 50.0f, 0.0f), Vec2(440.0f, 60.0f), "buffName" + n, 40,
                       TextAnchor::MiddleLeft);
        SceneKit::Term(rt, card, "Info", Vec3(kTextX, -30.0f, 0.0f), Vec2(440.0f, 100.0f), "buffInfo" + n, 28,
                       TextAnchor::UpperLeft, PanelKit::kMuted);
        Button* button = SceneKit::MakeButton(rt, card, "BuffButton" + n, Vec3(kButtonX, 0.0f, 0.0f),
                                              kButtonSize, PanelKit::kSmallEnabled);
        const BalanceTables::Buff& buff = buffs[static_cast<std::size_t>(i)];
        // Made without a term, so that the number of days is in place before the term that uses it
        // is set below.
        Text* days = SceneKit::Term(rt, button->gameObject(), "Days", Vec3(0.0f, 22.0f, 0.0f),
                                    Vec2(200.0f, 45.0f), "", 32, TextAnchor::MiddleCenter, Color::White());
        days->GetComponent<LocalizationParams>()->SetParameterValue("days", std::to_string(buff.days), false);
        days->GetComponent<Localize>()->SetTerm("buffDays");
        Text* price = PanelKit::IconAmount(rt, button->gameObject(), "Price", "Icons/crystal",
                                           Vec3(0.0f, -24.0f, 0.0f), 110.0f, 32);
        price->text = std::to_string(buff.crystals);
        price->color = Color::White();
        // The script and the group know each other: the script points to the group, and the group
        // lists the script. The tab keeps the buttons in the same order, so a button's place there
        // equals its buffIndex.
        auto* script = button->gameObject()->AddComponent<BuffTabButtonScript>();
        script->buffIndex = i;
        script->managingScript = group;
        script->enableSprite = tab->buttonEnable;
        script->disableSprite = tab->buttonDisable;
        group->buttons.push_back(script);
        tab->buttons.push_back(button);
        // Every buff goes through this one method, whatever its name says; the index tells them
        // apart. Both values are captured by copy because they are gone when the click comes.
        PanelKit::OnClick(button, button->gameObject(), [script, i] { script->PurchaseFryingSpeedBuff(i); });
    }
    Hint(rt, body, "buffHint", -455.0f);
    return tab;
}

std::vector<ExchangeTabScript*> BuildExchange(Runtime& rt, GameObject* body) {
    std::vector<ExchangeTabScript*> offers;
    auto* group = body->AddComponent<ManagingButtonsScript>();
    // Loaded once and shared by all the offers.
    const Sprite enable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    const Sprite disable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    const auto& exchangeOffers = BalanceTables::Current().exchangeOffers;
    for (std::size_t i = 0; i < exchangeOffers.size(); ++i) {
        const auto& offer = exchangeOffers[i];
        const std::string n = std::to_string(i);
        // The smaller, raised icon covers -28 to 72 in height, which leaves the space below it for
        // the crystal count, whose box reaches from -78 to -32.
        GameObject* card = Card(rt, body, "ExchangeCard" + n, 400.0f - 230.0f * static_cast<float>(i),
                                "Icons/crystal", 22.0f, 100.0f);
        Button* button = SceneKit::MakeButton(rt, card, "ExchangeButton" + n, Vec3(kButtonX, 0.0f, 0.0f),
                                              kButtonSize, PanelKit::kSmallEnabled, "exchangeButton", 36);
        auto* script = button->gameObject()->AddComponent<ExchangeTabScript>();
        script->price = offer.crystals;
        script->multiplier = offer.multiplier;
        script->managingScript = group;
        script->enableSprite = enable;
        script->disableSprite = disable;
        // Created empty and handed to the script, unlike a buff's price, which is written here
        // directly.
        script->costText =
            SceneKit::Label(rt, card, "Crystals", Vec3(kIconX, -55.0f, 0.0f), Vec2(160.0f, 46.0f), "", 34);
        SceneKit::Label(rt, card, "Arrow", Vec3(-195.0f, 0.0f, 0.0f), Vec2(80.0f, 80.0f), "\xe2\x86\x92", 56,
                        TextAnchor::MiddleCenter, PanelKit::kMuted);
        script->exchangeEffectTexts =
            PanelKit::IconAmount(rt, card, "Gold", "Icons/gold", Vec3(10.0f, 0.0f, 0.0f), 300.0f, 46);
        group->buttons.push_back(script);
        PanelKit::OnClick(button, button->gameObject(), [script] { script->Exchange(); });
        offers.push_back(script);
    }
    // Placed for three cards: the third ends at -165 and the hint's box starts at -220. A fourth
    // card at -290 would lie over it, so the hint would have to move down.
    Hint(rt, body, "exchangeHint", -270.0f);
    return offers;
}

// These offers cost gold and bring likes. Their scripts take the sprites directly and join no
// ManagingButtonsScript group, unlike those of the other two tabs.
std::vector<AdButtonScript*> BuildMarketing(Runtime& rt, GameObject* body) {
    std::vector<AdButtonScript*> offers;
    const Sprite enable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    const Sprite disable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    const auto& marketingOffers = BalanceTables::Current().marketingOffers;
    for (std::size_t i = 0; i < marketingOffers.size(); ++i) {
        const auto& offer = marketingOffers[i];
        const std::string n = std::to_string(i);
        GameObject* card =
            Card(rt, body, "MarketingCard" + n, 400.0f - 230.0f * static_cast<float>(i), "Icons/marketing");
        SceneKit::Term(rt, card, "Name", Vec3(kTextX, 50.0f, 0.0f), Vec2(440.0f, 60.0f), "marketingName" + n,
                       40, TextAnchor::MiddleLeft);
        Text* gain = PanelKit::IconAmount(rt, card, "Like", "Icons/like", Vec3(kTextX - 100.0f, -35.0f, 0.0f),
                                          240.0f, 44, TextAnchor::MiddleLeft);
        gain->color = PanelKit::kGain;
        Button* button = SceneKit::MakeButton(rt, card, "MarketingButton" + n, Vec3(kButtonX, 0.0f, 0.0f),
                                              kButtonSize, PanelKit::kSmallEnabled);
        auto* script = button->gameObject()->AddComponent<AdButtonScript>();
        script->price = offer.gold;
        script->like = offer.like;
        script->enable = enable;
        script->disable = disable;
        script->likeText = gain;
        // The price sits in the middle of the button, which was made without a label and carries
        // no other text.
        script->costText =
            PanelKit::IconAmount(rt, button->gameObject(), "Price", "Icons/gold", Vec3(), 190.0f, 36);
        script->costText->color = Color::White();
        PanelKit::OnClick(button, button->gameObject(), [script] { script->Purchase(); });
        offers.push_back(script);
    }
    Hint(rt, body, "marketingHint", -270.0f);
    return offers;
}

}  // namespace

ShopPopupLayout::Panels ShopPopupLayout::Build(const PopupLayer::SlotContext& context) {
    Runtime& rt = context.rt;
    // The contents are picked below by their place in this list, so reordering the tabs means
    // changing the indices too.
    const PanelKit::Tabs tabs = PanelKit::TabBar(rt, context.content,
                                                 {{"Buff", "tabBuffs", "Icons/buff_frying"},
                                                  {"Exchange", "tabExchange", "Icons/exchange"},
                                                  {"Marketing", "tabMarketing", "Icons/marketing"}});
    Panels panels;
    panels.buffs = BuildBuffs(rt, tabs.contents[0]);
    panels.exchange = BuildExchange(rt, tabs.contents[1]);
    panels.marketing = BuildMarketing(rt, tabs.contents[2]);
    // The forwarder is optional. When there is one, it gets the body of the buffs tab, where the
    // BuffTab sits, and the button object of each marketing offer; nothing from the exchange tab
    // is added.
    if (context.forward != nullptr) {
        context.forward->targetObjects.emplace_back(tabs.contents[0]);
        for (AdButtonScript* offer : panels.marketing) {
            context.forward->targetObjects.emplace_back(offer->gameObject());
        }
    }
    return panels;
}

}  // namespace fry
