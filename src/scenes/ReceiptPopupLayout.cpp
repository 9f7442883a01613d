/*
 * Lays out the receipt on its paper and stores each changing text in the ReceiptPopupScript it
 * adds to the slot. The amounts, dates and title start empty, and the script is returned so that
 * the caller can reach it. The confirm button calls back into the same script.
 */
#include "scenes/ReceiptPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/SceneKit.h"
#include "sim/ReceiptPopupScript.h"

namespace fry {
namespace {
constexpr Color kInk{0.2f, 0.2f, 0.22f, 1.0f};
constexpr Color kStamp{0.78f, 0.18f, 0.14f, 0.9f};
// Shared by the rows and both rules, so that the lines end exactly where the labels and amounts
// do.
constexpr float kRowWidth = 620.0f;

// A row of the receipt: its label on the left and the amount on the right.
Text* Row(Runtime& rt, GameObject* paper, const std::string& name, const std::string& labelTerm, float y,
          int fontSize) {
    // The two halves meet at the paper's middle: the label is centred at -155 and runs from -310
    // to 0, the amount at 155 from 0 to 310.
    SceneKit::Term(rt, paper, name + "Label", Vec3(-kRowWidth * 0.25f, y, 0.0f),
                   Vec2(kRowWidth * 0.5f, 80.0f), labelTerm, fontSize, TextAnchor::MiddleLeft, kInk);
    return SceneKit::Label(rt, paper, name, Vec3(kRowWidth * 0.25f, y, 0.0f), Vec2(kRowWidth * 0.5f, 80.0f),
                           "", fontSize, TextAnchor::MiddleRight, kInk);
}
}  // namespace

// The script is added first because the texts are stored in it as they are made. No build scope is
// opened here.
ReceiptPopupScript* ReceiptPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* receipt = slot->AddComponent<ReceiptPopupScript>();
    Image* paper = SceneKit::Picture(rt, slot, "Paper", Vec3(), Vec2(kWidth, kHeight), "UI/receipt",
                                     Color::White(), true);
    GameObject* p = paper->gameObject();
    receipt->headLineText = SceneKit::Term(rt, p, "HeadLine", Vec3(0.0f, 480.0f, 0.0f), Vec2(700.0f, 100.0f),
                                           "", 60, TextAnchor::MiddleCenter, kInk);
    receipt->yearText = SceneKit::Label(rt, p, "Year", Vec3(0.0f, 380.0f, 0.0f), Vec2(400.0f, 60.0f), "", 40,
                                        TextAnchor::MiddleCenter, kInk);
    receipt->dateText = SceneKit::Label(rt, p, "Date", Vec3(0.0f, 310.0f, 0.0f), Vec2(400.0f, 80.0f), "", 56,
                                        TextAnchor::MiddleCenter, kInk);
    SceneKit::Picture(rt, p, "Rule", Vec3(0.0f, 190.0f, 0.0f), Vec2(kRowWidth, 4.0f), "", kInk);
    // The kind of settlement is stamped on the paper under the total, in red, on one line.
    Image* stamp =
        SceneKit::Picture(rt, p, "Stamp", Vec3(0.0f, -275.0f, 0.0f), Vec2(520.0f, 96.0f), "UI/stamp");
    receipt->billType =
        SceneKit::ShrinkToFit(SceneKit::Term(rt, stamp->gameObject(), "BillType", Vec3(), Vec2(460.0f, 70.0f),
                                             "", 42, TextAnchor::MiddleCenter, kStamp),
                              true);
    // Rows are 80 high and these two stand 95 apart, leaving a gap of 15. The cost row ends at -25
    // and the total begins at -90, with the rule between them at -55.
    receipt->revenueText = Row(rt, p, "Revenue", "receiptRevenue", 110.0f, 44);
    receipt->costText = Row(rt, p, "Cost", "receiptCost", 15.0f, 44);
    SceneKit::Picture(rt, p, "TotalRule", Vec3(0.0f, -55.0f, 0.0f), Vec2(kRowWidth, 4.0f), "", kInk);
    receipt->totalText = Row(rt, p, "Total", "receiptTotal", -130.0f, 52);
    // Its top edge is at -355, below the stamp's lower edge at -323.
    Button* confirm = SceneKit::MakeButton(rt, p, "ConfirmButton", Vec3(0.0f, -420.0f, 0.0f),
                                           Vec2(400.0f, 130.0f), "UI/button_enabled", "receiptConfirm");
    confirm->onClick.Add(Action::Method(receipt, &ReceiptPopupScript::Confirm));
    return receipt;
}

}  // namespace fry
