/*
 * Lays out the three tabs of the management popup from constant tables and connects the built
 * elements to the scripts that run them. Build makes the tab bar and passes each tab's body to its
 * own function. That function adds the script to the body, builds the table's rows below it,
 * stores the components the script fills in its fields, and binds the buttons to the script's
 * methods. Positions, sizes and fixed words live in the tables, while changing figures reach the
 * screen through the stored pointers. The finished bodies are then registered with the popup's
 * hook forwarder, when there is one.
 */
#include "scenes/ManagementPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/EmployeeTabScript.h"
#include "management/FinanceTabScript.h"
#include "management/ResearchTabScript.h"
#include "scenes/GrowingLabel.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/PopupFunctionCallScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using Fit = LayoutElement::Fit;
using enum ManagementPopupLayout::Tabs;
using enum ManagementPopupLayout::Research;
using enum ManagementPopupLayout::Employees;
using enum ManagementPopupLayout::SalaryRow;
using enum ManagementPopupLayout::Training;
using enum ManagementPopupLayout::Finance;

constexpr Color kCard{0.98f, 0.90f, 0.76f, 1.0f};
constexpr Color kHighlight{1.0f, 0.84f, 0.55f, 1.0f};
constexpr Color kMuted = PanelKit::kMuted;
constexpr Color kInk = SceneKit::kTextColor;
// Positions are measured from the middle, so content of this width runs from -430 to 430. Cards
// and rules span it fully, and the columns and buttons below are placed to stay inside it.
constexpr float kWidth = 860.0f;
constexpr int kSmall = PanelKit::kSmallSize;
constexpr int kBody = PanelKit::kBodySize;
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
constexpr TextAnchor kRight = TextAnchor::MiddleRight;
// An amount in its own colour.
constexpr std::optional<Color> kPlain = std::nullopt;
constexpr const char* kArrow = "\xe2\x86\x92";
constexpr const char* kGold = "Icons/gold";
// Centred at x 230, a purchase button covers 40 to 420. The price beside it, centred at -230 and
// 400 wide, ends at -30, which leaves 70 between the two.
constexpr Vec2 kPurchase{380.0f, 120.0f};
// A hint under the purchase buttons takes two lines at most, between the buttons and the frame
// (and the tax rate between its row and the rule).
constexpr float kHintTallest = 96.0f;
constexpr const char* kEnabled = PanelKit::kButtonEnabled;

// The recipe's description from its top (65 over the card's middle) down to the price's row.
constexpr float kRecipeInfoTallest = 190.0f;
// Rows stand in the order of the Research ids. A row with a parent is placed from that parent's
// middle, so the price at -145 in the card, itself at 300, shows at 155 in the tab; moving the
// card moves its contents along. Rows written with field names do so to reach late fields such as
// parent or fit without spelling out the ones they leave at their defaults.
constexpr LayoutElement kResearch[] = {
    // The current recipe.
    {Kind::Picture, RecipeCard, {0, 300}, {kWidth, 400}, "", "", 0, kCentre, kCard},
    {.kind = Kind::Picture,
     .name = RecipePicture,
     .position = {-255, 10},
     .size = {310, 310},
     .picture = "Chickens/0",
     .parent = RecipeCard},
    {Kind::Label, RecipeNumber, {160, 160}, {500, 50}, "", "", kSmall, kLeft, kMuted, RecipeCard},
    {.kind = Kind::Label,
     .name = RecipeName,
     .position = {160, 105},
     .size = {500, 70},
     .fontSize = 46,
     .anchor = kLeft,
     .parent = RecipeCard,
     .fit = Fit::ShrinkOneLine},
    {.kind = Kind::Label,
     .name = RecipeInfo,
     .position = {160, 0},
     .size = {500, 130},
     .fontSize = kSmall,
     .anchor = TextAnchor::UpperLeft,
     .parent = RecipeCard,
     .fit = Fit::Shrink},
    {.kind = Kind::Term,
     .name = RecipePriceLabel,
     .position = {40, -145},
     .size = {260, 60},
     .term = "recipeSalePrice",
     .fontSize = kSmall,
     .anchor = kLeft,
     .color = kMuted,
     .parent = RecipeCard},
    {Kind::IconAmount, RecipePrice, {290, -145}, {240, 0}, kGold, "", kBody, kLeft, kPlain, RecipeCard},
    // The next research.
    {Kind::Term, ResearchCostLabel, {-230, 40}, {400, 60}, "", "researchCost", kSmall, kLeft, kMuted},
    {Kind::IconAmount, ResearchCost, {-230, -20}, {400, 0}, kGold, "", 48, kLeft},
    {Kind::Button, ResearchButton, {230, 10}, kPurchase, kEnabled, "researchButton", kBody},
    {Kind::Rule, ResearchRule, {0, -90}, {kWidth, 0}},
    // The frying level: the level now and next, its price and its purchase.
    {Kind::Term, FryingLevelOffer, {0, -140}, {kWidth, 70}, "", "fryingLevelOffer", 44},
    {Kind::Term, FryingLevelNowLabel, {-260, -200}, {300, 50}, "", "levelNow", kSmall, kCentre, kMuted},
    {Kind::Term, FryingLevelNextLabel, {260, -200}, {300, 50}, "", "levelNext", kSmall, kCentre, kMuted},
    {Kind::Label, FryingLevelNow, {-260, -265}, {300, 80}, "", "", 60},
    {Kind::Label, FryingLevelArrow, {0, -265}, {120, 80}, "", kArrow, 60, kCentre, kMuted},
    {Kind::Label, FryingLevelNext, {260, -265}, {300, 80}, "", "", 60, kCentre, PanelKit::kGain},
    {Kind::IconAmount, FryingLevelCost, {-230, -385}, {400, 0}, kGold, "", 48, kLeft},
    {Kind::Button, FryingLevelButton, {230, -385}, kPurchase, kEnabled, "fryingLevelButton", kBody},
    {Kind::Term, FryingLevelHint, {0, -480}, {kWidth, 50}, "", "fryingLevelHint", kSmall, kCentre, kMuted},
};
// Checked while compiling: a new element needs its id in the header's list and its row here, at
// the same place in both, or the build stops.
static_assert(RowsFollowIds<ManagementPopupLayout::Research>(kResearch));

// The middles of the salary table's three columns, shared by the heads and by the rows under them,
// so a change here moves a whole column. The count column, 260 wide, runs from -420 to -160.
constexpr float kCountX = -290.0f;
constexpr float kFryingX = -40.0f;
constexpr float kSalaryX = 240.0f;
// The head count, the table's heads and the highlight, but not the table's figures, which come
// from kSalaryRow. The highlight's y of 55 is the height of the table's second row (125 - 70), so
// it must follow any change to the first row's height or to the step. It is 66 high against the
// row's 60, which leaves a margin of 3 above and below.
constexpr LayoutElement kEmployees[] = {
    // The head count, with recruiting and dismissing.
    {Kind::Picture, EmployeeIcon, {-350, 410}, {130, 130}, "Icons/employee"},
    {Kind::Term, EmployeeCountLabel, {-130, 450}, {260, 60}, "", "employeesNow", kSmall, kLeft, kMuted},
    {Kind::Label, EmployeeCountMain, {-130, 385}, {260, 90}, "", "", 72, kLeft},
    // Side by side, so that each has a finger's height of touches between the tabs and the rule.
    {Kind::Button, RecruitButton, {105, 410}, {210, 100}, PanelKit::kSmallEnabled, "recruitButton", kSmall},
    {Kind::Button, DismissButton, {322, 410}, {210, 100}, PanelKit::kSmallDisabled, "dismissButton", kSmall},
    {Kind::Rule, EmployeeRule, {0, 290}, {kWidth, 0}},
    // What one employee fewer or more would cost each month.
    {Kind::Term, SalaryTableTitle, {-130, 245}, {600, 60}, "", "salaryTable", 38, kLeft},
    {Kind::Term, SalaryTableNowLabel, {260, 245}, {240, 60}, "", "salaryTableNow", kSmall, kRight, kMuted},
    {Kind::Label, EmployeeCountTable, {400, 245}, {60, 60}, "", "", 38},
    {Kind::Term, TableHead0, {kCountX, 185}, {260, 50}, "", "tableHeadCount", kSmall, kCentre, kMuted},
    {Kind::Term, TableHead1, {kFryingX, 185}, {240, 50}, "", "tableHeadFrying", kSmall, kCentre, kMuted},
    {Kind::Term, TableHead2, {kSalaryX, 185}, {360, 50}, "", "tableHeadSalary", kSmall, kCentre, kMuted},
    {Kind::Picture, TableCurrentRow, {0, 55}, {kWidth, 66}, "", "", 0, kCentre, kHighlight},
};
static_assert(RowsFollowIds<ManagementPopupLayout::Employees>(kEmployees));

// The table's first row; each next one is 70 lower.
constexpr float kSalaryRowStep = -70.0f;
// A pattern for one row, built once per table row with a growing offset: the y of 125 holds for
// row 0, then 55 and -15 follow. With a height of 60 and a step of 70, 10 stays free between rows.
// The numbered flag goes with building the same ids several times under one body.
constexpr LayoutElement kSalaryRow[] = {
    {.kind = Kind::Label,
     .name = TableCount,
     .position = {kCountX, 125},
     .size = {260, 60},
     .fontSize = 38,
     .numbered = true},
    {.kind = Kind::Label,
     .name = TableFrying,
     .position = {kFryingX, 125},
     .size = {240, 60},
     .fontSize = 38,
     .numbered = true},
    {.kind = Kind::Label,
     .name = TableSalary,
     .position = {kSalaryX, 125},
     .size = {360, 60},
     .fontSize = 38,
     .color = PanelKit::kLoss,
     .numbered = true},
};
// Covers the pattern's three ids; the number of copies is set by EmployeeTabScript::kTableRows
// instead.
static_assert(RowsFollowIds<ManagementPopupLayout::SalaryRow>(kSalaryRow));

// The employees' frying level, laid out as the player's own on the research tab.
constexpr LayoutElement kTraining[] = {
    {Kind::Rule, EmployeeLevelRule, {0, -90}, {kWidth, 0}},
    {Kind::Term, EmployeeLevelOffer, {0, -140}, {kWidth, 70}, "", "employeeLevelOffer", 44},
    {Kind::Term, EmployeeLevelNowLabel, {-260, -200}, {300, 50}, "", "levelNow", kSmall, kCentre, kMuted},
    {Kind::Term, EmployeeLevelNextLabel, {260, -200}, {300, 50}, "", "levelNext", kSmall, kCentre, kMuted},
    {Kind::Label, EmployeeLevelNow, {-260, -265}, {300, 80}, "", "", 60},
    {Kind::Label, EmployeeLevelArrow, {0, -265}, {120, 80}, "", kArrow, 60, kCentre, kMuted},
    {Kind::Label, EmployeeLevelNext, {260, -265}, {300, 80}, "", "", 60, kCentre, PanelKit::kGain},
    {Kind::IconAmount, EmployeeLevelCost, {-230, -385}, {400, 0}, kGold, "", 48, kLeft},
    {Kind::Button, EmployeeLevelButton, {230, -385}, kPurchase, kEnabled, "employeeLevelButton", kBody},
    {Kind::Term, EmployeeHint, {0, -480}, {kWidth, 50}, "", "employeeHint", kSmall, kCentre, kMuted},
};
static_assert(RowsFollowIds<ManagementPopupLayout::Training>(kTraining));

// Leaves 40 on either side of the card, which is kWidth wide.
constexpr float kRowWidth = 780.0f;
// The month's due is a short figure: its label may run on into the figure's room.
constexpr float kDueLabelGrowth = 90.0f;
constexpr Color kLoss = PanelKit::kLoss;
// The rows over the card have no parent, so their positions count from the tab's middle and they
// do not move with the card. The card covers 315 down to -165; whoever moves or shortens it must
// keep the rows, from 255 to -110, inside. The note starts at -200, below the card's edge.
constexpr LayoutElement kFinance[] = {
    {Kind::Picture, FinanceIcon, {-330, 425}, {120, 120}, "Icons/finance"},
    {Kind::Label, FinanceDate, {0, 445}, {420, 90}, "", "", 68},
    {Kind::Term, FinanceHeading, {0, 370}, {kWidth, 60}, "", "financeHeading", kSmall, kCentre, kMuted},
    {Kind::Picture, FinanceCard, {0, 75}, {kWidth, 480}, "", "", 0, kCentre, kCard},
    {Kind::Row, FinanceProfit, {0, 255}, {kRowWidth, 0}, "", "financeProfit", kBody, kCentre, kInk},
    {Kind::Row, FinanceSalaries, {0, 160}, {kRowWidth, 0}, "", "financeSalaries", kBody, kCentre, kLoss},
    {Kind::Row, FinanceTax, {0, 65}, {kRowWidth, 0}, "", "financeTax", kBody, kCentre, kLoss},
    {Kind::Term, FinanceTaxRate, {-90, -2}, {600, 56}, "", "financeTaxRate", kSmall, kLeft, kMuted},
    {Kind::Button, TaxInfoButton, {330, -2}, {80, 80}, "Icons/info"},
    {Kind::Rule, FinanceRule, {0, -55}, {kRowWidth, 0}},
    {Kind::Row,
     FinanceMonthlyCost,
     {0, -110},
     {kRowWidth, 0},
     "",
     "financeMonthlyCost",
     kBody,
     kCentre,
     kLoss},
    {Kind::Term,
     FinanceNote,
     {0, -300},
     {kWidth - 40, 200},
     "",
     "financeNote",
     kSmall,
     TextAnchor::UpperCenter,
     kMuted},
};
static_assert(RowsFollowIds<ManagementPopupLayout::Finance>(kFinance));

// A longer language's words may take more room than laid out, only when they do not fit even
// at the least size: `width` at most (to the left), `height` at most (downwards, or evenly up and
// down with `middle`).
void Grows(GameObject* label, float width, float height, bool middle = false) {
    // The limits are full sizes, not additions. The head count's label, centred at -130 and 260
    // wide, has its right edge at 0; a limit of 285 therefore lets its left edge reach -285,
    // exactly the icon's right edge (-350 + 65).
    auto* growing = label->AddComponent<GrowingLabel>();
    growing->mostWidth = width;
    growing->mostHeight = height;
    // For text with a neighbour on both sides. The tax rate, centred at -2, may grow to 96 and
    // then covers 46 to -50, still above the rule at -55; growing downwards alone from its top at
    // 26 would carry it across that rule.
    growing->keepsMiddle = middle;
}

// Builds the research tab and returns its script. Labels whose words are fixed by the table, such
// as the price's label or the level headings, are not handed over; the script receives the parts
// it has to change.
ResearchTabScript* BuildResearch(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<ResearchTabScript>();
    // The script keeps a separate pair of pictures for each of its two purchases. Both pairs share
    // the same sprites here, so the two buttons look alike in either state; giving one its own art
    // means loading another pair.
    tab->researchEnable = Resources::LoadSprite(PanelKit::kButtonEnabled);
    tab->researchDisable = Resources::LoadSprite(PanelKit::kButtonDisabled);
    tab->upgradeEnable = tab->researchEnable;
    tab->upgradeDisable = tab->researchDisable;
    const LayoutElements e = LayoutElements::Build(rt, body, kResearch);

    tab->nowResearchImage = e.Get<Image>(RecipePicture);
    // The script's field names differ from the element ids: the recipe's number goes to
    // chickenLevel, and the next research's cost further down to levelUpCost.
    tab->chickenLevel = e.Get<Text>(RecipeNumber);
    tab->nowName = e.Get<Text>(RecipeName);
    tab->nowInform = e.Get<Text>(RecipeInfo);
    // A longer language's lines may run down to the sale price's row.
    Grows(e.Object(RecipeInfo), e.Object(RecipeInfo)->size.x, kRecipeInfoTallest);
    tab->nowPrice = e.Get<Text>(RecipePrice);
    tab->levelUpCost = e.Get<Text>(ResearchCost);
    tab->researchButton = e.Get<Button>(ResearchButton);
    // The button is both stored and bound: the field lets the script reach the button, and the
    // binding sends its click to the purchase.
    PanelKit::Bind(tab->researchButton, tab, &ResearchTabScript::BuyChickenLevelUp);
    Grows(e.Object(FryingLevelHint), kWidth, kHintTallest, true);
    tab->fryingLevelText = e.Get<Text>(FryingLevelOffer);
    // The figures left and right of the arrow. The script knows them as frying durations, though
    // the headings above them speak of levels.
    tab->fryingDurationText = e.Get<Text>(FryingLevelNow);
    tab->nextLevelFryingDurationText = e.Get<Text>(FryingLevelNext);
    tab->fryingLevelCostText = e.Get<Text>(FryingLevelCost);
    // The frying level's purchase goes by the name of making level in the script; it is a
    // different purchase from the recipe research bound above.
    tab->makingLevelButton = e.Get<Button>(FryingLevelButton);
    PanelKit::Bind(tab->makingLevelButton, tab, &ResearchTabScript::UpgradeMakeLevel);
    return tab;
}

// Fills one body from three tables, from top to bottom: the head count with the table's heads, the
// numbered salary rows, then the training offer. Each build returns its own lookup, so an id must
// be asked of the lookup built from its table: e, r or t.
EmployeeTabScript* BuildEmployees(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<EmployeeTabScript>();
    // This pair is for the level's purchase. The recruit and dismiss buttons use the small
    // pictures named in their table rows, and no sprites for them are passed on here.
    tab->upgradeEnable = Resources::LoadSprite(PanelKit::kButtonEnabled);
    tab->upgradeDisable = Resources::LoadSprite(PanelKit::kButtonDisabled);
    const LayoutElements e = LayoutElements::Build(rt, body, kEmployees);
    // The label's left may run on up to the icon; the table's heads take a second line.
    Grows(e.Object(EmployeeCountLabel), 285.0f, 0.0f);
    for (const ManagementPopupLayout::Employees head : {TableHead0, TableHead1, TableHead2}) {
        GameObject* o = e.Object(head);
        // The present width is passed as the limit, so a head can gain height but never spreads
        // into the next column.
        Grows(o, o->size.x, 100.0f);
    }
    tab->mainEmployeeCountText = e.Get<Text>(EmployeeCountMain);
    tab->employeeButton = e.Get<Button>(RecruitButton);
    PanelKit::Bind(tab->employeeButton, tab, &EmployeeTabScript::RequestRecruit);
    // Bound without being stored: unlike the recruit button, the script gets no field for this one
    // here.
    PanelKit::Bind(e.Get<Button>(DismissButton), tab, &EmployeeTabScript::RequestFire);
    // The head count appears twice, large beside the icon and small over the table. Both texts are
    // handed over and have to be kept in step by the script.
    tab->employeeCountText = e.Get<Text>(EmployeeCountTable);
    // Row i is shifted by -70 * i: row 1, the present staff, lands at 55 on the highlight, with
    // one employee fewer above it and one more below. More rows would need room, since the third
    // ends at -45 and the training part's rule lies at -90.
    for (int i = 0; i < EmployeeTabScript::kTableRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const LayoutElements r = LayoutElements::BuildNumbered(
            rt, body, kSalaryRow, i, Vec2(0.0f, kSalaryRowStep * static_cast<float>(i)));
        // The same index in the three arrays means the same table row, so the arrays must hold at
        // least kTableRows entries each.
        tab->indexText[row] = r.Get<Text>(TableCount);
        tab->fryingCounts[row] = r.Get<Text>(TableFrying);
        tab->pays[row] = r.Get<Text>(TableSalary);
    }
    // Starts at the rule at -90, below the salary rows, and uses the same positions as the frying
    // level on the research tab, so the two offers sit at the same height when the player changes
    // tabs.
    const LayoutElements t = LayoutElements::Build(rt, body, kTraining);
    Grows(t.Object(EmployeeHint), kWidth, kHintTallest, true);
    tab->employeeLevelText = t.Get<Text>(EmployeeLevelOffer);
    tab->currentFryingLevel = t.Get<Text>(EmployeeLevelNow);
    tab->nextFryingLevel = t.Get<Text>(EmployeeLevelNext);
    tab->upgradeCostText = t.Get<Text>(EmployeeLevelCost);
    tab->employeeLevelButton = t.Get<Button>(EmployeeLevelButton);
    PanelKit::Bind(tab->employeeLevelButton, tab, &EmployeeTabScript::PurchaseFryingUpgrade);
    return tab;
}

// Builds the finance tab, which has no purchases: the script gets the texts to fill, and the one
// button opens the tax explanation.
FinanceTabScript* BuildFinance(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<FinanceTabScript>();
    const LayoutElements e = LayoutElements::Build(rt, body, kFinance);
    tab->dateText = e.Get<Text>(FinanceDate);
    // A Row holds a label and an amount. Its term supplies the label, and the Text fetched here is
    // the amount that the script writes.
    tab->revenueText = e.Get<Text>(FinanceProfit);
    tab->employeeCostText = e.Get<Text>(FinanceSalaries);
    tab->taxText = e.Get<Text>(FinanceTax);
    tab->taxPercentText = e.Get<Text>(FinanceTaxRate);
    // Between the tax's row and the rule there is room for a second line.
    Grows(e.Object(FinanceTaxRate), e.Object(FinanceTaxRate)->size.x, kHintTallest, true);
    PanelKit::Bind(e.Get<Button>(TaxInfoButton), tab, &FinanceTabScript::CallTaxInformPopup);
    tab->monthlyCostText = e.Get<Text>(FinanceMonthlyCost);
    // The row's label has no id of its own, so it is reached through the amount's text. This must
    // come after that text has been fetched.
    PanelKit::RowLabelRunsOn(tab->monthlyCostText, kDueLabelGrowth);
    return tab;
}

}  // namespace

// Builds the popup's content into the slot given by the context and returns the three tab scripts,
// so that the caller can connect them further.
ManagementPopupLayout::Panels ManagementPopupLayout::Build(const PopupLayer::SlotContext& context) {
    Runtime& rt = context.rt;
    // The order of these entries decides the order of tabs.contents, which is read by number
    // below: 0 research, 1 employees, 2 finance. Reordering the tabs means changing those numbers
    // too, or a script would be built into the wrong body.
    const PanelKit::Tabs tabs =
        PanelKit::TabBar(rt, context.content,
                         {{ResearchTabButton, ResearchTab, "tabResearch", "Icons/research"},
                          {EmployeeTabButton, EmployeeTab, "tabEmployees", "Icons/employee"},
                          {FinanceTabButton, FinanceTab, "tabFinance", "Icons/finance"}});
    Panels panels;
    panels.research = BuildResearch(rt, tabs.contents[0]);
    panels.employees = BuildEmployees(rt, tabs.contents[1]);
    panels.finance = BuildFinance(rt, tabs.contents[2]);
    // A popup may come without a forwarder, and then the bodies are simply not registered.
    // Otherwise all three are, whichever tab is showing, since the popup's opening reaches the
    // tabs through this list. A new tab is included as soon as it is in tabs.contents.
    if (context.forward != nullptr) {
        for (GameObject* body : tabs.contents) {
            context.forward->targetObjects.emplace_back(body);
        }
    }
    return panels;
}

}  // namespace fry
