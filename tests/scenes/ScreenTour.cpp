/*
 * Drives the real game from screen to screen and hands each drawn frame to a viewer. A stop is a
 * plain function that fills in a save record, opens the game with it, presses its way along and
 * calls Look at each screen worth seeing. The game draws through a gate, then the text watch, then
 * the offscreen renderer, and the gate opens only for the one step Look takes. Begin, reached
 * directly or through Open or OpenNew, has to come first, as it makes the game the other calls
 * use. A record reaches the game as a save file in the tour's temporary folder.
 */
#include "ScreenTour.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "sim/TimeManager.h"
#include "state/ObscuredArray.h"
#include "ui/TransitionManager.h"

namespace fry::testing {
namespace {

// Used for the step limit of StepUntil: 10 * kSecond allows 600 steps.
constexpr int kSecond = 60;

}  // namespace

SdlRenderer::Options ScreenTour::Offscreen() {
    SdlRenderer::Options o;
    o.width = 540;
    o.height = 960;
    o.offscreen = true;
    o.software = true;
    // A variable that is set but empty counts as unset; the path is then "content", relative to
    // the folder the test is run from.
    const char* content = std::getenv("FRYSHOP_CONTENT_DIR");
    o.fontFile =
        std::string(content != nullptr && *content != '\0' ? content : "content") + "/fonts/NanumGothic.ttf";
    return o;
}

namespace {

// Uses Begin rather than OpenNew, which would go on past the title into the shop.
void Title(ScreenTour& t) {
    t.Begin();
    t.game().rt().LoadSceneImmediately("Title");
    t.game().h().StepSeconds(1.0);
    t.Look("title");
}

void Shop(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.rawChicken = 60.0;
    record.friedChicken = 12.0;
    record.employeeCount = 2;
    record.crystal = 35;
    record.buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{3, 2, 5, 1});
    t.Open(record);
    t.Look("shop-start");
    t.game().HoldBasket();
    t.game().h().StepSeconds(3.0);
    // Looked at before the basket is let go, so the frame shows it held.
    t.Look("shop-frying");
    t.game().ReleaseBasket();
    t.game().h().StepSeconds(20.0);
    t.Look("shop-midday");
}

void Buildings(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.rawChicken = 40.0;
    record.friedChicken = 40.0;
    record.building = 4;
    record.chefLevel = 40;
    record.chickenLevel = 30;
    record.likePoint = 5000;
    record.inGameTime = 2240;
    t.Open(record);
    t.game().h().StepSeconds(12.0);
    t.Look("shop-night-grand");
}

// A shop of the late game, as the greedy bot has it after a year: dozens of employees, a
// street full of customers buying many pieces each, the stock changing every frame.
void LateStreet(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.gold = 999882618203.0;
    record.likePoint = 9442;
    record.chickenLevel = 33;
    record.chickenMakeLevel = 95;
    record.employeeCount = 51;
    record.employeeLevel = 38;
    record.chefLevel = 42;
    record.building = 3;
    record.rawChicken = 200000.0;
    record.friedChicken = 50000.0;
    record.inGameTime = 1930;
    t.Open(record);
    // Held through both looks and not released, so the second one shows the shop after about ten
    // seconds of holding.
    t.game().HoldBasket();
    t.game().h().StepSeconds(6.0);
    t.Look("shop-late");
    t.game().h().StepSeconds(4.0);
    t.Look("shop-late-busy");
}

void FirstRun(ScreenTour& t) {
    // No record is written first, so the game finds no save and asks for a name.
    t.OpenNew();
    t.game().h().StepSeconds(0.6);
    t.Look("name");
    t.game().TypeInto("NameInput", t.language() == "ko" ? "바삭" : "Crispy");
    // An editing event carries text still being composed, as a Korean input method sends it, and
    // is not yet part of the name. The look in between shows that state; the text event after it
    // commits the final letters.
    t.game().h().runtime().PushInput(InputEvent::Editing(t.language() == "ko" ? "치" : "H"));
    t.game().h().Step();
    t.Look("name-typing");
    t.game().h().runtime().PushInput(InputEvent::Text(t.language() == "ko" ? "치킨" : "Hut"));
    t.game().h().Step();
    t.Press("NameConfirmButton");
    t.Look("name-confirm");
    t.Press("YesButton");
    // Eleven pages, 0 to 10, each looked at before moving on; the eleventh press leaves the
    // tutorial for the chicken purchase. Record() sets tutorialIndex to the same 11.
    for (int page = 0; page < 11; ++page) {
        t.Look("tutorial-" + std::to_string(page));
        t.Press("NextButton");
    }
    t.Look("chicken-buy");
}

void Management(ScreenTour& t) {
    t.Open(ScreenTour::Record());
    t.Press("ManagementButton");
    t.Look("management-research");
    t.Press("EmployeeTabButton");
    t.Look("management-employees");
    t.Press("RecruitButton");
    t.Look("recruit-confirm");
    // The question has to be closed before the tabs behind it can be pressed again.
    t.Press("NoButton");
    t.Press("FinanceTabButton");
    t.Look("management-finance");
    t.Press("TaxInfoButton");
    t.Look("tax-info");
    t.Press("OkButton");
    t.Press("ResearchTabButton");
    t.Press("ResearchButton");
    // Comes on top of the 0.6 s in Press, so the look is 1.6 s after the button.
    t.game().h().StepSeconds(1.0);
    t.Look("new-recipe");
}

void ShopPopup(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.crystal = 120;
    t.Open(record);
    t.Press("ShopButton");
    t.Look("shop-buffs");
    // Bought: sparks at the button, the buff flying to its place.
    t.game().h().Click("BuffButton0");
    t.game().h().StepSeconds(0.3);
    t.Look("buff-bought");
    t.game().h().StepSeconds(0.6);
    t.Press("ExchangeTabButton");
    t.Look("shop-exchange");
    t.Press("MarketingTabButton");
    t.Look("shop-marketing");
}

void Quest(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.questIndex = 3;
    t.Open(record);
    t.Press("QuestButton");
    t.Look("quest");
}

void QuestEnd(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    // One past the last quest, which brings up the screen for having none left.
    record.questIndex = record.questMaxIndex + 1;
    t.Open(record);
    t.Press("QuestButton");
    t.Look("quest-end");
}

void Chef(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.chefLevel = 9;
    // Gold enough for the promotion paid with ClassUpGoldButton below.
    record.gold = 2000000.0;
    record.crystal = 3;
    t.Open(record);
    t.Press("ChefButton");
    t.Look("chef-class");
    t.Press("ClassUpButton");
    t.Look("chef-class-up");
    t.Press("ClassUpGoldButton");
    t.Look("chef-promoted");
    t.Press("OkButton");
    t.Look("chef");
}

void Building(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.building = 1;
    t.Open(record);
    t.Press("BuildingButton");
    t.Look("building");
}

void BuildingTop(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.building = record.buildingMax;
    t.Open(record);
    t.Press("BuildingButton");
    t.Look("building-top");
}

void Settings(ScreenTour& t) {
    t.Open(ScreenTour::Record());
    t.Press("SettingButton");
    t.Look("settings");
    // The bottom of the list, and the two questions of a new game.
    GameObject* list = t.game().rt().Find("SettingList");
    // The button lies at the bottom of the list and must be scrolled into its window before a
    // touch can reach it.
    list->GetComponent<ScrollView>()->ScrollToShow(t.game().rt().Find("NewGameButton"));
    t.game().h().Step(2);
    t.Look("settings-new-game");
    t.Press("NewGameButton");
    t.Look("new-game-question");
    t.Press("YesButton");
    // The second question opens once the first has shrunk away.
    t.game().h().StepSeconds(0.6);
    t.Look("new-game-sure");
    // From the keyboard: Tab twice reaches "No".
    t.PressKey(KeyCode::Tab);
    t.PressKey(KeyCode::Tab);
    t.Look("new-game-sure-keys");
    // Answers "No" from the keyboard, so the stop ends without starting a new game.
    t.PressKey(KeyCode::Return);
}

void Notices(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    // With no gold, saying yes to the recruit question leads to the notice instead of a new
    // employee.
    record.gold = 0.0;
    t.Open(record);
    t.Press("ManagementButton");
    t.Press("EmployeeTabButton");
    t.Press("RecruitButton");
    t.Press("YesButton");
    t.Look("not-enough-money");
    t.Press("OkButton");
    // The management popup has to be gone before Back, which then asks about quitting rather than
    // closing a popup.
    t.Press("CloseButton");
    t.Back();
    t.Look("quit");
    t.Press("NoButton");
    t.Press("OilDisplay");
    t.Look("oil-info");
}

void Receipts(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.inGameDate = 20200131;
    record.dailyRevenue = 412000.0;
    record.dailyCost = 98000.0;
    record.monthlyRevenue = 6120000.0;
    record.monthlyCost = 2400000.0;
    // A receipt still pending in the save makes the game open on it, so no day has to be played to
    // its end.
    record.pendingReceipt = TimeManager::kMonthEnd;
    // The day's stock was thrown away when it ended.
    record.rawChicken = 0.0;
    record.friedChicken = 0.0;
    t.Open(record);
    t.game().h().StepSeconds(0.6);
    t.Look("receipt-month");
    t.Press("ConfirmButton");
    t.game().h().StepSeconds(0.6);
    t.Look("date-change");
    // The length of the date change is not assumed: the game is stepped until it is over. If that
    // takes more than 600 steps, the assertion returns from this function and the two looks below
    // are skipped.
    ASSERT_TRUE(
        t.game().StepUntil([&] { return !TransitionManager::instance->isInTransition; }, 10 * kSecond));
    t.game().h().StepSeconds(1.2);
    t.Look("next-day-purchase");
    t.Press("CloseButton");
    t.Look("open-without-chicken");
}

void DayReceipt(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.dailyRevenue = 154000.0;
    record.dailyCost = 98000.0;
    record.pendingReceipt = TimeManager::kDayEnd;
    t.Open(record);
    t.game().h().StepSeconds(0.6);
    t.Look("receipt-day");
}

// The longest values each screen may meet: a 12-character Korean name, a 15-digit gold
// figure, the largest purchase it allows and its change figure, a month of 15-digit sums.
void Longest(ScreenTour& t) {
    MainSave record = ScreenTour::Record();
    record.shopName = "가나다라마바사아자차카타";
    // Fifteen nines stay below 2^53 (about 9.0e15), so the double holds the figure exactly and
    // each digit is drawn as meant.
    record.gold = 999999999999999.0;
    record.crystal = 2147483647;
    record.likePoint = 2147483647;
    record.rawChicken = 999999999999.0;
    record.friedChicken = 999999999999.0;
    record.employeeCount = 9;
    record.chefLevel = record.chefMaxLevel;
    // Leaves the day's purchase still to be made, so its popup is up on opening and CountInput can
    // be typed into at once.
    record.isChickenBuy = false;
    record.inGameDate = 20991231;
    record.monthlyRevenue = 999999999999999.0;
    record.monthlyCost = 99999999999999.0;
    record.buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{999, 999, 999, 999});
    t.Open(record);
    t.game().h().StepSeconds(0.6);
    t.game().TypeInto("CountInput", "142857142857");
    t.Look("longest-purchase");
    t.Press("BuyButton");
    t.game().h().StepSeconds(0.1);
    t.Look("longest-shop");
    t.Press("ManagementButton");
    t.Press("FinanceTabButton");
    t.Look("longest-finance");
    t.Press("EmployeeTabButton");
    t.Look("longest-employees");
    t.Press("CloseButton");
    t.Press("ChefButton");
    t.Look("longest-chef");
}

// The longest name the field takes, asked about and then on the top bar.
void LongestName(ScreenTour& t) {
    t.OpenNew();
    t.game().h().StepSeconds(0.6);
    // Both names have twelve characters; W is among the widest Latin letters, so the English one
    // is a hard case for width as well as length.
    t.game().TypeInto("NameInput", t.language() == "ko" ? "가나다라마바사아자차카타" : "WWWWWWWWWWWW");
    t.Press("NameConfirmButton");
    t.Look("longest-name-confirm");
}

}  // namespace

// Tests refer to a stop by its index here and keep a reference to the entry, which stays valid
// because the list is built once and never changed. A new stop needs only a line here to join the
// tests made from StopNumbers().
const std::vector<ScreenTour::Stop>& ScreenTour::Stops() {
    static const std::vector<Stop> stops{
        {"Title", &Title},         {"Shop", &Shop},
        {"Buildings", &Buildings}, {"LateStreet", &LateStreet},
        {"FirstRun", &FirstRun},   {"Management", &Management},
        {"ShopPopup", &ShopPopup}, {"Quest", &Quest},
        {"QuestEnd", &QuestEnd},   {"Chef", &Chef},
        {"Building", &Building},   {"BuildingTop", &BuildingTop},
        {"Settings", &Settings},   {"Notices", &Notices},
        {"Receipts", &Receipts},   {"DayReceipt", &DayReceipt},
        {"Longest", &Longest},     {"LongestName", &LongestName},
    };
    return stops;
}

std::vector<std::size_t> ScreenTour::StopNumbers() {
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < Stops().size(); ++i) {
        all.push_back(i);
    }
    return all;
}

// Members are initialised in the order the header declares them, and these depend on it: the
// measurer uses the renderer's fonts, the watch wraps the renderer, the gate wraps the watch, and
// fit_ uses the measurer. The game stays null until Begin.
ScreenTour::ScreenTour(std::string language, Viewer viewer)
    : language_(std::move(language)),
      viewer_(std::move(viewer)),
      renderer_(std::make_unique<SdlRenderer>(Offscreen())),
      measurer_(std::make_unique<SdlTextMeasurer>(renderer_->fonts())),
      watch_(std::make_unique<TextWatch>(*renderer_)),
      gate_(std::make_unique<GatedRenderer>(*watch_)),
      fit_(*measurer_) {
    // The language is a setting of the whole process, so each tour sets its own before its game is
    // made.
    Localization::SetLanguage(language_);
}

// The options hold plain pointers to the gate and the measurer, so the tour must outlive the game.
// Each stop comes here once; a second call would build the new game while the old one still
// exists.
void ScreenTour::Begin() {
    HeadlessRuntime::Options options;
    options.dataDir = dir_.path();
    options.renderer = gate_.get();
    options.textMeasurer = measurer_.get();
    game_ = std::make_unique<ShopDayDriver>(options);
}

ScreenTour::~ScreenTour() {
    // The game goes first, while the renderer, the measurer and the save folder it uses are still
    // there. Reverse member order would do the same, but this holds even if the members are moved.
    game_.reset();
}

// The base most stops start from and then change. With the name set and the tutorial index at its
// end, the game skips the screens FirstRun walks through.
MainSave ScreenTour::Record() {
    // Stock enough that no customer finds the shop sold out, which would end the day.
    MainSave record = ReadyShop(30.0, 10.0);
    record.shopName = "치킨집";
    record.tutorialIndex = 11;
    return record;
}

void ScreenTour::Open(const MainSave& record) {
    // The save is written by a runtime of its own, before the game's starts.
    WriteSave(dir_.path(), record);
    OpenNew();
}

void ScreenTour::OpenNew() {
    // Begin points the game at the tour's folder, so this is a new game only if nothing was saved
    // there; after the write in Open it loads that record.
    Begin();
    game_->OpenShop();
}

// The 0.6 s let a popup finish growing or shrinking, so the next Look or Press meets it at rest.
// Nothing is drawn meanwhile, as the gate is closed.
void ScreenTour::Press(const std::string& name) {
    game_->h().Click(name);
    game_->h().StepSeconds(0.6);
}

void ScreenTour::PressKey(KeyCode key) {
    // Both events are queued before the game runs on, so the key is not held over the 0.1 s that
    // follow.
    game_->rt().PushInput(InputEvent::KeyDown(key));
    game_->rt().PushInput(InputEvent::KeyUp(key));
    game_->h().StepSeconds(0.1);
}

void ScreenTour::Back() {
    game_->h().PressBack();
    game_->h().StepSeconds(0.6);
}

// Moves the game on by one step, the only one drawn. The gate is shut again before the viewer is
// called, so the renderer and the watch still hold this frame while it is examined.
void ScreenTour::Look(const std::string& screen) {
    gate_->open = true;
    game_->h().Step();
    gate_->open = false;
    viewer_(*this, screen);
}

}  // namespace fry::testing
