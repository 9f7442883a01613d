/*
 * Builds the chef popup's object tree inside a slot and wires it to one ChefPopupScript. The
 * script is added to the slot first, so each label, button and tab can be stored in its fields or
 * bound to its methods as it is made. Build lays out the frame, the picture and two tabs that
 * share one place, and calls BuildEffects for the table of effects and BuildClassUpPanel for the
 * panel on top. The scene binds the top bar's chef button to the script that Build returns.
 */
#include "scenes/ChefPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/ChefPopupScript.h"
#include "scenes/PanelKit.h"
#include "scenes/PopupLayer.h"
#include "scenes/SceneKit.h"

namespace fry {
namespace {

// The popup and the promotion panel both take this size, so positions given from the centre mean
// the same in each.
constexpr Vec2 kFrame{PopupLayer::kFrameWidth, PopupLayer::kFrameHeight};
constexpr Vec2 kButton{380.0f, 130.0f};

// These buttons keep one picture: they grey while they cannot be used.
void Tint(Button* button) {
    button->tintWhenDisabled = true;
}

// Makes two column headings and then one line per effect: its name, the value now, an arrow and
// the next value. The names are fixed terms, while the two value texts start empty and are kept in
// the script's arrays under the row's index.
void BuildEffects(Runtime& rt, GameObject* frame, ChefPopupScript* chef) {
    // Centres of the two value columns, used for the headings and for the values below them. At
    // 170 wide they span 55 to 225 and 275 to 445, which leaves a gap of 50 for the arrow.
    constexpr float kNowX = 140.0f;
    constexpr float kNextX = 360.0f;
    SceneKit::Term(rt, frame, "EffectNowLabel", Vec3(kNowX, 15.0f, 0.0f), Vec2(170.0f, 50.0f), "effectNow",
                   30, TextAnchor::MiddleCenter, PanelKit::kMuted);
    SceneKit::Term(rt, frame, "EffectNextLabel", Vec3(kNextX, 15.0f, 0.0f), Vec2(170.0f, 50.0f), "effectNext",
                   30, TextAnchor::MiddleCenter, PanelKit::kMuted);
    for (int i = 0; i < ChefPopupScript::kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Rows step down by 70 and are 60 high: row 0 lies at -50 and row 1 at -120. Row 3 ends at
        // -290, above the rule that Build draws at -320, but a row 4 would be centred at -330 and
        // cross it.
        const float y = -50.0f - 70.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        // The name's box runs from -440 to 40 and so stops 15 short of the column of current
        // values. Its term ends in the row number, so each row needs a translation of its own.
        SceneKit::Term(rt, frame, "ChefEffectLabel" + n, Vec3(-200.0f, y, 0.0f), Vec2(480.0f, 60.0f),
                       "chefEffect" + n, 34, TextAnchor::MiddleLeft);
        chef->currentEffects[row] = SceneKit::Label(rt, frame, "ChefEffectNow" + n, Vec3(kNowX, y, 0.0f),
                                                    Vec2(170.0f, 60.0f), "", 38);
        // The midpoint of the columns, (140 + 360) / 2 = 250, keeps the arrow centred in the gap
        // if either column is moved.
        SceneKit::Label(rt, frame, "ChefEffectArrow" + n, Vec3((kNowX + kNextX) * 0.5f, y, 0.0f),
                        Vec2(50.0f, 60.0f), "\xe2\x86\x92", 34, TextAnchor::MiddleCenter, PanelKit::kMuted);
        chef->nextEffects[row] =
            SceneKit::Label(rt, frame, "ChefEffectNext" + n, Vec3(kNextX, y, 0.0f), Vec2(170.0f, 60.0f), "",
                            38, TextAnchor::MiddleCenter, PanelKit::kGain);
    }
}

// Builds the promotion panel as a child of the popup's frame: a dimmed backdrop, then a box with
// the chance, two ways to pay, and a cancel button. Positions inside the box count from its
// centre, so its edges are at 450 to each side and 380 up and down.
void BuildClassUpPanel(Runtime& rt, GameObject* frame, ChefPopupScript* chef) {
    GameObject* panel = SceneKit::Node(rt, frame, "ClassUpPopup", Vec3(), kFrame);
    chef->classUpPopup = panel;
    // Catches touches meant for the chef popup under it.
    SceneKit::Picture(rt, panel, "Dim", Vec3(), Vec2(1080.0f, 2400.0f), "", Color(0.0f, 0.0f, 0.0f, 0.5f),
                      true);
    GameObject* box = SceneKit::Picture(rt, panel, "Box", Vec3(), Vec2(900.0f, 760.0f), "UI/panel_small",
                                        Color::White(), true)
                          ->gameObject();
    // Taken from the box's own height, so the title and the close button stay on the header band
    // together if the box is resized.
    const float band = PanelKit::BandY(box->size.y, true);
    SceneKit::Term(rt, box, "Title", Vec3(0.0f, band, 0.0f), Vec2(680.0f, 100.0f), "classUpTitle", 52,
                   TextAnchor::MiddleCenter, Color::White());
    PanelKit::Bind(SceneKit::MakeButton(rt, box, "ClassUpCloseButton", Vec3(360.0f, band, 0.0f),
                                        Vec2(96.0f, 96.0f), "Icons/close"),
                   chef, &ChefPopupScript::ExitClassUpgradePopup);
    chef->classUpPercentText =
        PanelKit::Row(rt, box, "ClassUpChance", "classUpChance", Vec3(0.0f, 145.0f, 0.0f), 760.0f, 40);
    SceneKit::Term(rt, box, "ClassUpNote", Vec3(0.0f, 78.0f, 0.0f), Vec2(780.0f, 70.0f), "classUpNote", 30,
                   TextAnchor::MiddleCenter, PanelKit::kMuted);
    // The two ways to pay mirror each other at x = -210 and 210. With buttons 380 wide they span
    // -400 to -20 and 20 to 400, inside the box with 40 between them, and each price sits 100
    // below its button.
    chef->classUpGoldButton = PanelKit::Purchase(rt, box, "ClassUpGoldButton", Vec3(-210.0f, -30.0f, 0.0f),
                                                 kButton, "classUpWithGold", false, 36);
    PanelKit::Bind(chef->classUpGoldButton, chef, &ChefPopupScript::ClassUpgrade);
    Tint(chef->classUpGoldButton);
    chef->classUpGoldCost = PanelKit::IconAmount(rt, box, "ClassUpGoldCost", "Icons/gold",
                                                 Vec3(-210.0f, -130.0f, 0.0f), 340.0f, 40);
    chef->classUpCristalButton =
        PanelKit::Purchase(rt, box, "ClassUpCrystalButton", Vec3(210.0f, -30.0f, 0.0f), kButton,
                           "classUpWithCrystal", false, 36);
    PanelKit::Bind(chef->classUpCristalButton, chef, &ChefPopupScript::ClassUpgradeCristal);
    Tint(chef->classUpCristalButton);
    chef->classUpCristalCost = PanelKit::IconAmount(rt, box, "ClassUpCrystalCost", "Icons/crystal",
                                                    Vec3(210.0f, -130.0f, 0.0f), 340.0f, 40);
    // Cancelling has its own handler, apart from the one on the close button, so a change to how
    // the panel is left may concern both methods.
    PanelKit::Bind(PanelKit::Purchase(rt, box, "ClassUpCancelButton", Vec3(0.0f, -262.0f, 0.0f),
                                      Vec2(300.0f, 100.0f), "cancel", true, 36),
                   chef, &ChefPopupScript::CancleClassUpgrade);
    // The panel starts hidden, or it would cover the chef popup the first time that is shown.
    panel->SetActive(false);
}

}  // namespace

// Each call adds another ChefPopupScript and another frame to the slot, so it is meant to run once
// per slot.
ChefPopupScript* ChefPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* chef = slot->AddComponent<ChefPopupScript>();
    // The script gets both button pictures because the upgrade button is not passed to Tint,
    // unlike the two promotion buttons.
    chef->ableUpgrade = Resources::LoadSprite(PanelKit::kButtonEnabled);
    chef->unableUpgrade = Resources::LoadSprite(PanelKit::kButtonDisabled);
    GameObject* frame = PanelKit::Frame(rt, slot, kFrame, "chefTitle");
    PanelKit::Bind(PanelKit::CloseButton(rt, frame), chef, &ChefPopupScript::HidePopup);

    // The picture and the class name start with number 0, while the level text starts empty.
    chef->chefImage =
        SceneKit::Picture(rt, frame, "ChefPicture", Vec3(0.0f, 345.0f, 0.0f), Vec2(320.0f, 320.0f), "Chef/0");
    chef->chefRatingNameText = SceneKit::Term(rt, frame, "ChefRating", Vec3(0.0f, 135.0f, 0.0f),
                                              Vec2(760.0f, 80.0f), "chefRating0", 56);
    chef->chefLevelText =
        SceneKit::Label(rt, frame, "ChefLevel", Vec3(0.0f, 75.0f, 0.0f), Vec2(200.0f, 60.0f), "", 44,
                        TextAnchor::MiddleCenter, PanelKit::kMuted);
    BuildEffects(rt, frame, chef);
    PanelKit::Rule(rt, frame, "ChefRule", -320.0f, 860.0f);

    // The level within the class.
    GameObject* upgrade =
        SceneKit::Node(rt, frame, "UpgradeTab", Vec3(0.0f, -470.0f, 0.0f), Vec2(900.0f, 260.0f));
    // This tab and the class-up tab have the same position and size, so they overlap if both are
    // active.
    chef->upgradeTab = upgrade;
    // The price gets the width of the row: near the top it runs to twenty digits and more.
    SceneKit::Term(rt, upgrade, "ChefUpgradeLabel", Vec3(-300.0f, 55.0f, 0.0f), Vec2(260.0f, 60.0f),
                   "chefUpgradeCost", PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    // The label on the left ends at -170 and this price begins at -130 and ends at 430, within the
    // tab's half width of 450.
    chef->upgradeCostText = PanelKit::IconAmount(rt, upgrade, "ChefUpgradeCost", "Icons/gold",
                                                 Vec3(150.0f, 55.0f, 0.0f), 560.0f, 40);
    chef->upgradeButton = PanelKit::Purchase(rt, upgrade, "ChefUpgradeButton", Vec3(0.0f, -60.0f, 0.0f),
                                             kButton, "chefUpgrade");
    PanelKit::Bind(chef->upgradeButton, chef, &ChefPopupScript::Upgrade);

    // At the top of a class: the way to the promotion.
    GameObject* classUp =
        SceneKit::Node(rt, frame, "ClassUpTab", Vec3(0.0f, -470.0f, 0.0f), Vec2(900.0f, 260.0f));
    chef->classUpTab = classUp;
    SceneKit::Term(rt, classUp, "ClassUpHint", Vec3(0.0f, 70.0f, 0.0f), Vec2(840.0f, 70.0f), "classUpHint",
                   38);
    PanelKit::Bind(PanelKit::Purchase(rt, classUp, "ClassUpButton", Vec3(0.0f, -40.0f, 0.0f),
                                      Vec2(440.0f, 130.0f), "classUpOpen"),
                   chef, &ChefPopupScript::CallClassUpgradePopup);
    // Of the two tabs in this place, the level purchase is the one that shows at the start.
    classUp->SetActive(false);

    // Built last because later objects draw above earlier ones: the panel and its backdrop have to
    // cover the tabs and the effects.
    BuildClassUpPanel(rt, frame, chef);
    return chef;
}

}  // namespace fry
