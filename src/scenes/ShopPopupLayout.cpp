/*
 * Builds the inside of the shop popup: three tab bodies, each a column of numbered cards made from
 * a constexpr layout table, with a hint below them. For each offer in the balance tables a builder
 * makes a card, puts a script on its button, gives the script what belongs to that offer and makes
 * a click call it. Build creates the tab bar first, because the builders need its bodies. If the
 * context has a forward list, the buff tab's body and the marketing buttons are added to it, so
 * these have to be built before that step.
 */
#include "scenes/ShopPopupLayout.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/AdButtonScript.h"
#include "management/BuffTab.h"
#include "management/BuffTabButtonScript.h"
#include "management/ExchangeTabScript.h"
#include "scenes/GrowingLabel.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "state/BalanceTables.h"
#include "ui/ManagingButtonsScript.h"
#include "ui/PopupFunctionCallScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using Buff = ShopPopupLayout::Buff;
using Exchange = ShopPopupLayout::Exchange;
using Marketing = ShopPopupLayout::Marketing;
using Tab = ShopPopupLayout::Tabs;

constexpr Vec2 kCard{880.0f, 210.0f};
// The first card's place; each next one is 230 lower.
constexpr Vec2 kFirstCard{0.0f, 400.0f};
// Cards 210 tall at steps of 230 leave 20 between them: they stand at y 400, 170, -60, -290 and so
// on.
constexpr float kCardStep = -230.0f;
constexpr float kIconX = -335.0f;  // the light square on the left of a card
// A text 440 wide centred here runs from -240 to 200, between the icon square, which ends at -335
// + 65 = -270, and the button, which starts at 315 - 110 = 205.
constexpr float kTextX = -20.0f;
constexpr Vec2 kButtonAt{315.0f, 0.0f};
constexpr Vec2 kButtonSize{220.0f, 110.0f};
// How much wider a buff or exchange button may grow for a longer word, into the room left of it.
constexpr float kButtonGrowth = 40.0f;
// How much taller the exchange and marketing hints may grow, into the room under them.
constexpr float kHintGrowth = 150.0f;
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
constexpr Vec2 kHintSize{840.0f, 100.0f};
constexpr const char* kSlot = "UI/slot";
constexpr const char* kSmallEnabled = PanelKit::kSmallEnabled;
constexpr const char* kArrow = "\xe2\x86\x92";
constexpr Color kMuted = PanelKit::kMuted;
constexpr Color kInk = SceneKit::kTextColor;
constexpr Color kOnButton = SceneKit::kButtonTextColor;
constexpr int kSmall = PanelKit::kSmallSize;
// An amount in its own colour.
constexpr std::optional<Color> kPlain = std::nullopt;

// The icon is the buff's (BalanceTables::kBuffIcons); the days and the price are the tables'.
constexpr LayoutElement kBuffCard[] = {
    {.kind = Kind::Picture,
     .name = Buff::BuffCard,
     .position = kFirstCard,
     .size = kCard,
     .picture = kSlot,
     .numbered = true},
    {.kind = Kind::Picture,
     .name = Buff::Icon,
     .position = {kIconX, 0},
     .size = {130, 130},
     .parent = Buff::BuffCard},
    {.kind = Kind::Term,
     .name = Buff::Name,
     .position = {kTextX, 50},
     .size = {440, 60},
     .term = "buffName",
     .fontSize = 40,
     .anchor = kLeft,
     .parent = Buff::BuffCard,
     .numberedTerm = true},
    {.kind = Kind::Term,
     .name = Buff::Info,
     .position = {kTextX, -30},
     .size = {440, 100},
     .term = "buffInfo",
     .fontSize = kSmall,
     .anchor = TextAnchor::UpperLeft,
     .color = PanelKit::kMuted,
     .parent = Buff::BuffCard,
     .numberedTerm = true},
    {.kind = Kind::Button,
     .name = Buff::BuffButton,
     .position = kButtonAt,
     .size = kButtonSize,
     .picture = kSmallEnabled,
     .parent = Buff::BuffCard,
     .numbered = true},
    {Kind::Term, Buff::Days, {0, 22}, {200, 45}, "", "", kSmall, kCentre, kOnButton, Buff::BuffButton},
    {Kind::IconAmount,
     Buff::Price,
     {0, -24},
     {110, 0},
     "Icons/crystal",
     "",
     kSmall,
     kLeft,
     kOnButton,
     Buff::BuffButton},
};
// Controls are fetched from the built card by these ids, so the table is checked against them when
// compiling.
static_assert(RowsFollowIds<Buff>(kBuffCard));

// The crystal sits at y 22 rather than 0 to make room for its amount: 100 tall, it ends at -28,
// and the 46 tall label at -55 starts at -32.
constexpr LayoutElement kExchangeCard[] = {
    {.kind = Kind::Picture,
     .name = Exchange::ExchangeCard,
     .position = kFirstCard,
     .size = kCard,
     .picture = kSlot,
     .numbered = true},
    {.kind = Kind::Picture,
     .name = Exchange::Icon,
     .position = {kIconX, 22},
     .size = {100, 100},
     .picture = "Icons/crystal",
     .parent = Exchange::ExchangeCard},
    {.kind = Kind::Button,
     .name = Exchange::ExchangeButton,
     .position = kButtonAt,
     .size = kButtonSize,
     .picture = kSmallEnabled,
     .term = "exchangeButton",
     .fontSize = 36,
     .parent = Exchange::ExchangeCard,
     .numbered = true},
    {Kind::Label,
     Exchange::Crystals,
     {kIconX, -55},
     {160, 46},
     "",
     "",
     34,
     kCentre,
     kInk,
     Exchange::ExchangeCard},
    {Kind::Label,
     Exchange::Arrow,
     {-195, 0},
     {80, 80},
     "",
     kArrow,
     56,
     kCentre,
     kMuted,
     Exchange::ExchangeCard},
    {Kind::IconAmount,
     Exchange::Gold,
     {10, 0},
     {300, 0},
     "Icons/gold",
     "",
     46,
     kLeft,
     kPlain,
     Exchange::ExchangeCard},
};
static_assert(RowsFollowIds<Exchange>(kExchangeCard));

// The like amount is 240 wide and 100 left of kTextX, so its left edge, -120 - 120 = -240, lines
// up with that of the name, -20 - 220.
constexpr LayoutElement kMarketingCard[] = {
    {.kind = Kind::Picture,
     .name = Marketing::MarketingCard,
     .position = kFirstCard,
     .size = kCard,
     .picture = kSlot,
     .numbered = true},
    {.kind = Kind::Picture,
     .name = Marketing::Icon,
     .position = {kIconX, 0},
     .size = {130, 130},
     .picture = "Icons/marketing",
     .parent = Marketing::MarketingCard},
    {.kind = Kind::Term,
     .name = Marketing::Name,
     .position = {kTextX, 50},
     .size = {440, 60},
     .term = "marketingName",
     .fontSize = 40,
     .anchor = kLeft,
     .parent = Marketing::MarketingCard,
     .numberedTerm = true},
    {Kind::IconAmount,
     Marketing::Like,
     {kTextX - 100, -35},
     {240, 0},
     "Icons/like",
     "",
     44,
     kLeft,
     PanelKit::kGain,
     Marketing::MarketingCard},
    {.kind = Kind::Button,
     .name = Marketing::MarketingButton,
     .position = kButtonAt,
     .size = kButtonSize,
     .picture = kSmallEnabled,
     .parent = Marketing::MarketingCard,
     .numbered = true},
    {Kind::IconAmount,
     Marketing::Price,
     {0, 0},
     {190, 0},
     "Icons/gold",
     "",
     36,
     kLeft,
     kOnButton,
     Marketing::MarketingButton},
};
static_assert(RowsFollowIds<Marketing>(kMarketingCard));

// Four cards fit above this hint, the last at y -290. A fifth would be centred at -520 and run
// into it, so a longer buff table needs another place for the hint.
constexpr LayoutElement kBuffHint[] = {
    {Kind::Term,
     ShopPopupLayout::BuffHint::buffHint,
     {0, -455},
     kHintSize,
     "",
     "buffHint",
     kSmall,
     kCentre,
     kMuted},
};
static_assert(RowsFollowIds<ShopPopupLayout::BuffHint>(kBuffHint));
// Higher than the buff hint, as it leaves place for three cards: a fourth, at y -290, would lie
// over it. The marketing hint has the same place and the same limit.
constexpr LayoutElement kExchangeHint[] = {
    {Kind::Term,
     ShopPopupLayout::ExchangeHint::exchangeHint,
     {0, -270},
     kHintSize,
     "",
     "exchangeHint",
     kSmall,
     kCentre,
     kMuted},
};
static_assert(RowsFollowIds<ShopPopupLayout::ExchangeHint>(kExchangeHint));
constexpr LayoutElement kMarketingHint[] = {
    {Kind::Term,
     ShopPopupLayout::MarketingHint::marketingHint,
     {0, -270},
     kHintSize,
     "",
     "marketingHint",
     kSmall,
     kCentre,
     kMuted},
};
static_assert(RowsFollowIds<ShopPopupLayout::MarketingHint>(kMarketingHint));

// A hint under the cards may take the room below them for a longer language's lines.
void GrowsDown(GameObject* hint) {
    // The width limit is the width the hint already has, so the height alone has room to grow,
    // from 100 to 100 + 150 = 250.
    auto* growing = hint->AddComponent<GrowingLabel>();
    growing->mostWidth = kHintSize.x;
    growing->mostHeight = kHintSize.y + kHintGrowth;
}

// The tables place every card where the first one goes, and the offset moves card i down from
// there. For i = 2 it is -460, which takes the card from y 400 to -60. The parts name the card, or
// its button, as their parent, so they keep their places within it.
LayoutElements Card(Runtime& rt, GameObject* body, std::span<const LayoutElement> table, std::size_t i) {
    return LayoutElements::BuildNumbered(rt, body, table, static_cast<int>(i),
                                         Vec2(0.0f, kCardStep * static_cast<float>(i)));
}

// One index ties this tab together: buff i has icon i, card i and entry i in both button lists,
// and i is the number its script is asked to purchase. The lists therefore have to be filled in
// the order of the balance table.
BuffTab* BuildBuffs(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<BuffTab>();
    tab->buttonEnable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    tab->buttonDisable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    auto* group = body->AddComponent<ManagingButtonsScript>();
    const auto& buffs = BalanceTables::Current().buffs;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const LayoutElements e = Card(rt, body, kBuffCard, i);
        // kBuffIcons must have an entry for each buff, in the same order as the buffs, because it
        // is read at the buff's index.
        e.Get<Image>(Buff::Icon)->sprite = Resources::LoadSprite(BalanceTables::kBuffIcons[i]);
        const BalanceTables::Buff& buff = buffs[i];
        GameObject* days = e.Object(Buff::Days);
        // The layout table leaves this label without a term; it is set here, after the number of
        // days that goes with it.
        days->GetComponent<LocalizationParams>()->SetParameterValue("days", std::to_string(buff.days), false);
        days->GetComponent<Localize>()->SetTerm("buffDays");
        // A longer language's days widen the button to the left, as the exchange buttons do.
        auto* growingDays = days->AddComponent<GrowingLabel>();
        growingDays->mostWidth = days->size.x + kButtonGrowth;
        growingDays->frame = e.Object(Buff::BuffButton);
        e.Get<Text>(Buff::Price)->text = std::to_string(buff.crystals);
        auto* button = e.Get<Button>(Buff::BuffButton);
        auto* script = button->gameObject()->AddComponent<BuffTabButtonScript>();
        const int index = static_cast<int>(i);
        script->buffIndex = index;
        script->managingScript = group;
        script->enableSprite = tab->buttonEnable;
        script->disableSprite = tab->buttonDisable;
        group->buttons.push_back(script);
        tab->buttons.push_back(button);
        // The handler keeps copies of script and index, since both are locals of this pass through
        // the loop and the click comes later.
        PanelKit::OnClick(button, button->gameObject(),
                          [script, index] { script->PurchaseFryingSpeedBuff(index); });
    }
    LayoutElements::Build(rt, body, kBuffHint);
    return tab;
}

// Follows the pattern of the buffs, but each script carries its own price and multiplier instead
// of an index, and the scripts are returned in the order of the balance table.
std::vector<ExchangeTabScript*> BuildExchange(Runtime& rt, GameObject* body) {
    std::vector<ExchangeTabScript*> offers;
    auto* group = body->AddComponent<ManagingButtonsScript>();
    const Sprite enable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    const Sprite disable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    const auto& exchangeOffers = BalanceTables::Current().exchangeOffers;
    for (std::size_t i = 0; i < exchangeOffers.size(); ++i) {
        const LayoutElements e = Card(rt, body, kExchangeCard, i);
        auto* button = e.Get<Button>(Exchange::ExchangeButton);
        auto* script = button->gameObject()->AddComponent<ExchangeTabScript>();
        script->price = exchangeOffers[i].crystals;
        script->multiplier = exchangeOffers[i].multiplier;
        script->managingScript = group;
        script->enableSprite = enable;
        script->disableSprite = disable;
        // Both amounts are blank in the layout table and are not written here; the script is
        // handed the texts instead.
        script->costText = e.Get<Text>(Exchange::Crystals);
        script->exchangeEffectTexts = e.Get<Text>(Exchange::Gold);
        group->buttons.push_back(script);
        PanelKit::OnClick(button, button->gameObject(), [script] { script->Exchange(); });
        // A longer language's word widens the button to the left, into the card's room.
        if (GameObject* label = button->gameObject()->FindChild("Label")) {
            auto* growing = label->AddComponent<GrowingLabel>();
            // Counted from the button's 220, not from the label's own width as for the buff days,
            // so the limit is 260.
            growing->mostWidth = kButtonSize.x + kButtonGrowth;
            growing->frame = button->gameObject();
        }
        offers.push_back(script);
    }
    GrowsDown(
        LayoutElements::Build(rt, body, kExchangeHint).Object(ShopPopupLayout::ExchangeHint::exchangeHint));
    return offers;
}

// Unlike the other two tabs, this one makes no ManagingButtonsScript, so its scripts are not
// joined in a group here. Build uses the returned list to reach the buttons' objects.
std::vector<AdButtonScript*> BuildMarketing(Runtime& rt, GameObject* body) {
    std::vector<AdButtonScript*> offers;
    const Sprite enable = Resources::LoadSprite(PanelKit::kSmallEnabled);
    const Sprite disable = Resources::LoadSprite(PanelKit::kSmallDisabled);
    const auto& marketingOffers = BalanceTables::Current().marketingOffers;
    for (std::size_t i = 0; i < marketingOffers.size(); ++i) {
        const LayoutElements e = Card(rt, body, kMarketingCard, i);
        auto* button = e.Get<Button>(Marketing::MarketingButton);
        auto* script = button->gameObject()->AddComponent<AdButtonScript>();
        script->price = marketingOffers[i].gold;
        script->like = marketingOffers[i].like;
        script->enable = enable;
        script->disable = disable;
        script->likeText = e.Get<Text>(Marketing::Like);
        script->costText = e.Get<Text>(Marketing::Price);
        PanelKit::OnClick(button, button->gameObject(), [script] { script->Purchase(); });
        offers.push_back(script);
    }
    GrowsDown(LayoutElements::Build(rt, body, kMarketingHint)
                  .Object(ShopPopupLayout::MarketingHint::marketingHint));
    return offers;
}

}  // namespace

ShopPopupLayout::Panels ShopPopupLayout::Build(const PopupLayer::SlotContext& context) {
    Runtime& rt = context.rt;
    // The order of these entries fixes the indices used below: contents[0] is the buff tab,
    // contents[1] the exchange and contents[2] marketing.
    const PanelKit::Tabs tabs =
        PanelKit::TabBar(rt, context.content,
                         {{Tab::BuffTabButton, Tab::BuffTab, "tabBuffs", "Icons/buff_frying"},
                          {Tab::ExchangeTabButton, Tab::ExchangeTab, "tabExchange", "Icons/exchange"},
                          {Tab::MarketingTabButton, Tab::MarketingTab, "tabMarketing", "Icons/marketing"}});
    Panels panels;
    panels.buffs = BuildBuffs(rt, tabs.contents[0]);
    panels.exchange = BuildExchange(rt, tabs.contents[1]);
    panels.marketing = BuildMarketing(rt, tabs.contents[2]);
    // The forward list is optional, and the tabs are built the same without it. The exchange
    // offers are not added to it.
    if (context.forward != nullptr) {
        // BuffTab is a component of this body, so the body itself is the target; the marketing
        // scripts sit on their buttons, so there each button's object is added.
        context.forward->targetObjects.emplace_back(tabs.contents[0]);
        for (AdButtonScript* offer : panels.marketing) {
            context.forward->targetObjects.emplace_back(offer->gameObject());
        }
    }
    return panels;
}

}  // namespace fry
