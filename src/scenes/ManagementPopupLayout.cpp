/*
 * Builds the widgets of the management popup's three tabs and hands them to the tab scripts. Build
 * makes the tab bar first, because each builder needs its tab's content body as a parent. A
 * builder then adds its script to that body, creates pictures, texts and buttons under it, stores
 * those the script has to reach in the script's fields and binds button clicks to its methods.
 * Texts created with an empty string stay blank until something writes through those fields. At
 * the end the bodies are registered with the popup's forwarder, if it has one.
 */
#include "scenes/ManagementPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/EmployeeTabScript.h"
#include "management/FinanceTabScript.h"
#include "management/ResearchTabScript.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"
#include "ui/PopupFunctionCallScript.h"

namespace fry {
namespace {

constexpr Color kCard{0.98f, 0.90f, 0.76f, 1.0f};
constexpr Color kHighlight{1.0f, 0.84f, 0.55f, 1.0f};
// The full-width pieces use this, so a tab's content runs from -430 to 430 around the middle of
// its body, and pieces placed side by side have to share that span.
constexpr float kWidth = 860.0f;

// The current and the next level side by side, with their labels above.
void LevelPair(Runtime& rt, GameObject* parent, const std::string& name, float y, Text** now, Text** next) {
    // Everything here hangs off y: the labels sit 45 above it, the values and the arrow 20 below,
    // so y = -245 gives -200 and -265. The two value texts go back through now and next, which
    // must point at valid pointers; the callers pass the addresses of their script's fields. The
    // name is a prefix that keeps the objects of one pair apart from the other widgets.
    SceneKit::Term(rt, parent, name + "NowLabel", Vec3(-260.0f, y + 45.0f, 0.0f), Vec2(300.0f, 50.0f),
                   "levelNow", PanelKit::kSmallSize, TextAnchor::MiddleCenter, PanelKit::kMuted);
    SceneKit::Term(rt, parent, name + "NextLabel", Vec3(260.0f, y + 45.0f, 0.0f), Vec2(300.0f, 50.0f),
                   "levelNext", PanelKit::kSmallSize, TextAnchor::MiddleCenter, PanelKit::kMuted);
    *now = SceneKit::Label(rt, parent, name + "Now", Vec3(-260.0f, y - 20.0f, 0.0f), Vec2(300.0f, 80.0f), "",
                           60);
    SceneKit::Label(rt, parent, name + "Arrow", Vec3(0.0f, y - 20.0f, 0.0f), Vec2(120.0f, 80.0f),
                    "\xe2\x86\x92", 60, TextAnchor::MiddleCenter, PanelKit::kMuted);
    *next = SceneKit::Label(rt, parent, name + "Next", Vec3(260.0f, y - 20.0f, 0.0f), Vec2(300.0f, 80.0f), "",
                            60, TextAnchor::MiddleCenter, PanelKit::kGain);
}

// The script is added first, since the lines below fill its fields and bind to its methods. From
// the rule at -90 downwards the heights are the same as in BuildEmployees, so moving one of the
// two lower halves alone makes the layout jump when the player switches between these tabs.
ResearchTabScript* BuildResearch(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<ResearchTabScript>();
    tab->researchEnable = Resources::LoadSprite(PanelKit::kButtonEnabled);
    tab->researchDisable = Resources::LoadSprite(PanelKit::kButtonDisabled);
    // Both pairs of fields share the two sprites loaded above. Giving the frying level's pair a
    // look of its own takes separate loads here.
    tab->upgradeEnable = tab->researchEnable;
    tab->upgradeDisable = tab->researchDisable;

    // The current recipe.
    GameObject* card =
        SceneKit::Picture(rt, body, "RecipeCard", Vec3(0.0f, 300.0f, 0.0f), Vec2(kWidth, 400.0f), "", kCard)
            ->gameObject();
    // The parent is now the card, so positions count from the card's middle: the card stands at
    // 300 in the body, which puts this picture's y of 10 at 310. The picture covers -410 to -100
    // across, and the texts beside it start at -90.
    tab->nowResearchImage = SceneKit::Picture(rt, card, "RecipePicture", Vec3(-255.0f, 10.0f, 0.0f),
                                              Vec2(310.0f, 310.0f), "Chickens/0");
    tab->chickenLevel =
        SceneKit::Label(rt, card, "RecipeNumber", Vec3(160.0f, 160.0f, 0.0f), Vec2(500.0f, 50.0f), "",
                        PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    tab->nowName = SceneKit::ShrinkToFit(SceneKit::Label(rt, card, "RecipeName", Vec3(160.0f, 105.0f, 0.0f),
                                                         Vec2(500.0f, 70.0f), "", 46, TextAnchor::MiddleLeft),
                                         true);
    tab->nowInform =
        SceneKit::ShrinkToFit(SceneKit::Label(rt, card, "RecipeInfo", Vec3(160.0f, 0.0f, 0.0f),
                                              Vec2(500.0f, 130.0f), "", 30, TextAnchor::UpperLeft));
    SceneKit::Term(rt, card, "RecipePriceLabel", Vec3(40.0f, -145.0f, 0.0f), Vec2(260.0f, 60.0f),
                   "recipeSalePrice", PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    tab->nowPrice =
        PanelKit::IconAmount(rt, card, "RecipePrice", "Icons/gold", Vec3(290.0f, -145.0f, 0.0f), 240.0f, 40);

    // The next research.
    SceneKit::Term(rt, body, "ResearchCostLabel", Vec3(-230.0f, 40.0f, 0.0f), Vec2(400.0f, 60.0f),
                   "researchCost", PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    // The price and the button split the row: the price covers -430 to -30, the button 40 to 420.
    // The frying level's price and button below use the same x positions and widths.
    tab->levelUpCost =
        PanelKit::IconAmount(rt, body, "ResearchCost", "Icons/gold", Vec3(-230.0f, -20.0f, 0.0f), 400.0f, 48);
    tab->researchButton = PanelKit::Purchase(rt, body, "ResearchButton", Vec3(230.0f, 10.0f, 0.0f),
                                             Vec2(380.0f, 120.0f), "researchButton");
    PanelKit::Bind(tab->researchButton, tab, &ResearchTabScript::BuyChickenLevelUp);
    PanelKit::Rule(rt, body, "ResearchRule", -90.0f, kWidth);

    // The frying level.
    tab->fryingLevelText = SceneKit::Term(rt, body, "FryingLevelOffer", Vec3(0.0f, -140.0f, 0.0f),
                                          Vec2(kWidth, 70.0f), "fryingLevelOffer", 44);
    // The pair fills two fields of the script at once: the current value goes to
    // fryingDurationText, the next one to nextLevelFryingDurationText. Swapping the two addresses
    // would show the values under the wrong labels.
    LevelPair(rt, body, "FryingLevel", -245.0f, &tab->fryingDurationText, &tab->nextLevelFryingDurationText);
    tab->fryingLevelCostText = PanelKit::IconAmount(rt, body, "FryingLevelCost", "Icons/gold",
                                                    Vec3(-230.0f, -385.0f, 0.0f), 400.0f, 48);
    tab->makingLevelButton = PanelKit::Purchase(rt, body, "FryingLevelButton", Vec3(230.0f, -385.0f, 0.0f),
                                                Vec2(380.0f, 120.0f), "fryingLevelButton");
    PanelKit::Bind(tab->makingLevelButton, tab, &ResearchTabScript::UpgradeMakeLevel);
    SceneKit::Term(rt, body, "FryingLevelHint", Vec3(0.0f, -480.0f, 0.0f), Vec2(kWidth, 50.0f),
                   "fryingLevelHint", 30, TextAnchor::MiddleCenter, PanelKit::kMuted);
    return tab;
}

// The tab is stacked from the top down: the head count, the rule at 290, the salary table, the
// rule at -90 and the level offer. The heights are fixed numbers, so a taller block means moving
// the ones below it by hand.
EmployeeTabScript* BuildEmployees(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<EmployeeTabScript>();
    tab->upgradeEnable = Resources::LoadSprite(PanelKit::kButtonEnabled);
    tab->upgradeDisable = Resources::LoadSprite(PanelKit::kButtonDisabled);

    // The head count, with recruiting and dismissing.
    SceneKit::Picture(rt, body, "EmployeeIcon", Vec3(-350.0f, 410.0f, 0.0f), Vec2(130.0f, 130.0f),
                      "Icons/employee");
    SceneKit::Term(rt, body, "EmployeeCountLabel", Vec3(-70.0f, 450.0f, 0.0f), Vec2(380.0f, 60.0f),
                   "employeesNow", PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    // The head count has two texts, this large one and employeeCountText beside the table's title.
    // They are separate objects, so a change of staff has to be written to both.
    tab->mainEmployeeCountText = SceneKit::Label(rt, body, "EmployeeCountMain", Vec3(-70.0f, 385.0f, 0.0f),
                                                 Vec2(380.0f, 90.0f), "", 72, TextAnchor::MiddleLeft);
    tab->employeeButton =
        PanelKit::Purchase(rt, body, "RecruitButton", Vec3(290.0f, 450.0f, 0.0f), Vec2(260.0f, 90.0f),
                           "recruitButton", true, PanelKit::kSmallSize);
    PanelKit::Bind(tab->employeeButton, tab, &EmployeeTabScript::RequestRecruit);
    // Unlike the recruit button, this one is kept only in a local variable: its click is bound,
    // but no field of the script is set to it here.
    Button* dismiss =
        SceneKit::MakeButton(rt, body, "DismissButton", Vec3(290.0f, 350.0f, 0.0f), Vec2(260.0f, 90.0f),
                             PanelKit::kSmallDisabled, "dismissButton", PanelKit::kSmallSize);
    PanelKit::Bind(dismiss, tab, &EmployeeTabScript::RequestFire);
    PanelKit::Rule(rt, body, "EmployeeRule", 290.0f, kWidth);

    // What one employee fewer or more would cost each month.
    SceneKit::Term(rt, body, "SalaryTableTitle", Vec3(-130.0f, 245.0f, 0.0f), Vec2(600.0f, 60.0f),
                   "salaryTable", 38, TextAnchor::MiddleLeft);
    SceneKit::Term(rt, body, "SalaryTableNowLabel", Vec3(260.0f, 245.0f, 0.0f), Vec2(240.0f, 60.0f),
                   "salaryTableNow", 30, TextAnchor::MiddleRight, PanelKit::kMuted);
    tab->employeeCountText = SceneKit::Label(rt, body, "EmployeeCountTable", Vec3(400.0f, 245.0f, 0.0f),
                                             Vec2(60.0f, 60.0f), "", 38, TextAnchor::MiddleCenter);
    // These arrays run in parallel with heads, one entry per column. The heading and the cells of
    // a column read the same index, so changing a position or width moves the whole column.
    // Together the columns reach from -420 to 420, just inside kWidth.
    constexpr float kColumns[] = {-290.0f, -40.0f, 240.0f};
    constexpr float kColumnWidths[] = {260.0f, 240.0f, 360.0f};
    const char* heads[] = {"tableHeadCount", "tableHeadFrying", "tableHeadSalary"};
    for (int c = 0; c < 3; ++c) {
        SceneKit::Term(rt, body, std::string("TableHead") + std::to_string(c),
                       Vec3(kColumns[c], 185.0f, 0.0f), Vec2(kColumnWidths[c], 50.0f), heads[c], 30,
                       TextAnchor::MiddleCenter, PanelKit::kMuted);
    }
    // The band marks the table's second row: with i = 1 the loop below gives 125 - 70 = 55, the
    // same height. At 66 high it covers 22 to 88 and stays clear of the neighbouring rows' boxes,
    // which end at 95 and 15. A change of the row step or the first row's height has to be
    // repeated here.
    SceneKit::Picture(rt, body, "TableCurrentRow", Vec3(0.0f, 55.0f, 0.0f), Vec2(kWidth, 66.0f), "",
                      kHighlight);
    // Each pass makes one row and stores its three cells under the same index, so the script can
    // fill a row by its number. The three field arrays need room for kTableRows entries. Rows go
    // down from 125 in steps of 70, to 55 and -15; a fourth would land at -85, almost on the rule
    // below.
    for (int i = 0; i < EmployeeTabScript::kTableRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const float y = 125.0f - 70.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        tab->indexText[row] = SceneKit::Label(rt, body, "TableCount" + n, Vec3(kColumns[0], y, 0.0f),
                                              Vec2(kColumnWidths[0], 60.0f), "", 38);
        tab->fryingCounts[row] = SceneKit::Label(rt, body, "TableFrying" + n, Vec3(kColumns[1], y, 0.0f),
                                                 Vec2(kColumnWidths[1], 60.0f), "", 38);
        tab->pays[row] =
            SceneKit::Label(rt, body, "TableSalary" + n, Vec3(kColumns[2], y, 0.0f),
                            Vec2(kColumnWidths[2], 60.0f), "", 38, TextAnchor::MiddleCenter, PanelKit::kLoss);
    }
    PanelKit::Rule(rt, body, "EmployeeLevelRule", -90.0f, kWidth);

    // The employees' frying level.
    tab->employeeLevelText = SceneKit::Term(rt, body, "EmployeeLevelOffer", Vec3(0.0f, -140.0f, 0.0f),
                                            Vec2(kWidth, 70.0f), "employeeLevelOffer", 44);
    // This uses the same offset as the research tab's pair. The name prefix differs, and the
    // values go to this script's own fields.
    LevelPair(rt, body, "EmployeeLevel", -245.0f, &tab->currentFryingLevel, &tab->nextFryingLevel);
    tab->upgradeCostText = PanelKit::IconAmount(rt, body, "EmployeeLevelCost", "Icons/gold",
                                                Vec3(-230.0f, -385.0f, 0.0f), 400.0f, 48);
    tab->employeeLevelButton =
        PanelKit::Purchase(rt, body, "EmployeeLevelButton", Vec3(230.0f, -385.0f, 0.0f), Vec2(380.0f, 120.0f),
                           "employeeLevelButton");
    PanelKit::Bind(tab->employeeLevelButton, tab, &EmployeeTabScript::PurchaseFryingUpgrade);
    SceneKit::Term(rt, body, "EmployeeHint", Vec3(0.0f, -480.0f, 0.0f), Vec2(kWidth, 50.0f), "employeeHint",
                   30, TextAnchor::MiddleCenter, PanelKit::kMuted);
    return tab;
}

// The rows are children of the body, not of the card behind them, so their heights are in the
// body's coordinates and moving the card does not take them along.
FinanceTabScript* BuildFinance(Runtime& rt, GameObject* body) {
    auto* tab = body->AddComponent<FinanceTabScript>();
    SceneKit::Picture(rt, body, "FinanceIcon", Vec3(-330.0f, 425.0f, 0.0f), Vec2(120.0f, 120.0f),
                      "Icons/finance");
    tab->dateText =
        SceneKit::Label(rt, body, "FinanceDate", Vec3(0.0f, 445.0f, 0.0f), Vec2(420.0f, 90.0f), "", 68);
    SceneKit::Term(rt, body, "FinanceHeading", Vec3(0.0f, 370.0f, 0.0f), Vec2(kWidth, 60.0f),
                   "financeHeading", PanelKit::kSmallSize, TextAnchor::MiddleCenter, PanelKit::kMuted);
    // The card covers 315 down to -165. The rows from 255 to -110 lie inside it, the date and the
    // heading above it, and the note, whose box starts at -200, below.
    SceneKit::Picture(rt, body, "FinanceCard", Vec3(0.0f, 75.0f, 0.0f), Vec2(kWidth, 480.0f), "", kCard);

    // The field is called revenueText, but its row carries the profit caption, so the amount
    // written here has to be the profit.
    tab->revenueText =
        PanelKit::Row(rt, body, "FinanceProfit", "financeProfit", Vec3(0.0f, 255.0f, 0.0f), 780.0f);
    // The size is spelled out only because the colour comes after it in the parameter list; the
    // cost rows differ from the profit row in colour.
    tab->employeeCostText =
        PanelKit::Row(rt, body, "FinanceSalaries", "financeSalaries", Vec3(0.0f, 160.0f, 0.0f), 780.0f,
                      PanelKit::kBodySize, PanelKit::kLoss);
    tab->taxText = PanelKit::Row(rt, body, "FinanceTax", "financeTax", Vec3(0.0f, 65.0f, 0.0f), 780.0f,
                                 PanelKit::kBodySize, PanelKit::kLoss);
    // This term is kept in a field, unlike the heading and the note, so that the script can reach
    // it.
    tab->taxPercentText =
        SceneKit::Term(rt, body, "FinanceTaxRate", Vec3(-90.0f, -2.0f, 0.0f), Vec2(600.0f, 56.0f),
                       "financeTaxRate", 30, TextAnchor::MiddleLeft, PanelKit::kMuted);
    Button* info = SceneKit::MakeButton(rt, body, "TaxInfoButton", Vec3(330.0f, -2.0f, 0.0f),
                                        Vec2(80.0f, 80.0f), "Icons/info");
    PanelKit::Bind(info, tab, &FinanceTabScript::CallTaxInformPopup);
    PanelKit::Rule(rt, body, "FinanceRule", -55.0f, 780.0f);
    tab->monthlyCostText =
        PanelKit::Row(rt, body, "FinanceMonthlyCost", "financeMonthlyCost", Vec3(0.0f, -110.0f, 0.0f), 780.0f,
                      PanelKit::kBodySize, PanelKit::kLoss);
    SceneKit::Term(rt, body, "FinanceNote", Vec3(0.0f, -300.0f, 0.0f), Vec2(kWidth - 40.0f, 200.0f),
                   "financeNote", 32, TextAnchor::UpperCenter, PanelKit::kMuted);
    return tab;
}

}  // namespace

// Returns plain pointers to the three scripts, which sit on the tab bodies as components.
ManagementPopupLayout::Panels ManagementPopupLayout::Build(const PopupLayer::SlotContext& context) {
    Runtime& rt = context.rt;
    const PanelKit::Tabs tabs = PanelKit::TabBar(rt, context.content,
                                                 {{"Research", "tabResearch", "Icons/research"},
                                                  {"Employee", "tabEmployees", "Icons/employee"},
                                                  {"Finance", "tabFinance", "Icons/finance"}});
    Panels panels;
    // The indices follow the order of the list given to TabBar: 0 is research, 1 employees, 2
    // finance. Reordering the tabs there means changing the indices here, or a panel ends up under
    // another tab's caption.
    panels.research = BuildResearch(rt, tabs.contents[0]);
    panels.employees = BuildEmployees(rt, tabs.contents[1]);
    panels.finance = BuildFinance(rt, tabs.contents[2]);
    // The forwarder gets the bodies, not the scripts, and all of them, whichever tab is showing.
    // Without a forwarder the panels are still built and returned.
    if (context.forward != nullptr) {
        for (GameObject* body : tabs.contents) {
            context.forward->targetObjects.emplace_back(body);
        }
    }
    return panels;
}

}  // namespace fry
