/*
 * Builds the paper receipt in its popup slot from a table and connects it to the
 * ReceiptPopupScript that it adds there and returns. The table fixes the row labels and the
 * confirm button's text, while the headline, date, amounts and kind of settlement start blank and
 * are reached through the script's pointers. The stamp is the one part whose width may change
 * afterwards, to suit a longer text.
 */
#include "scenes/ReceiptPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "scenes/GrowingLabel.h"
#include "scenes/LayoutElements.h"
#include "sim/ReceiptPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using Fit = LayoutElement::Fit;
using enum ReceiptPopupLayout::Element;

constexpr Color kInk{0.2f, 0.2f, 0.22f, 1.0f};
// Stamp ink, pressed a little darker than the stamp's border so that it reads on the paper.
constexpr Color kStamp{0.70f, 0.14f, 0.11f, 0.9f};
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
// A row of the receipt: its label on the left and the amount on the right.
constexpr float kRowWidth = 620.0f;
// The two columns are each half a row wide, 310, and centred at -155 and 155. They meet at x 0
// without overlapping, and their outer edges line up with the ends of the 620 wide rules.
constexpr float kLabelX = -kRowWidth * 0.25f;
constexpr float kAmountX = kRowWidth * 0.25f;
constexpr Vec2 kRow{kRowWidth * 0.5f, 80.0f};
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;
constexpr TextAnchor kRight = TextAnchor::MiddleRight;

// Rows that need a late field such as `fit` name their fields, which lets them skip the ones
// between; skipped fields keep their defaults. The two rules have no picture and are plain boxes
// in ink, 4 pixels high. BillType is placed from the centre of Stamp, not of the paper.
constexpr LayoutElement kElements[] = {
    {.kind = Kind::Picture,
     .name = Paper,
     .position = {0, 0},
     .size = {ReceiptPopupLayout::kWidth, ReceiptPopupLayout::kHeight},
     .picture = "UI/receipt",
     .catchesTouches = true},
    {Kind::Term, HeadLine, {0, 480}, {700, 100}, "", "", 60, kCentre, kInk, Paper},
    {Kind::Label, Year, {0, 380}, {400, 60}, "", "", 40, kCentre, kInk, Paper},
    {Kind::Label, Date, {0, 310}, {400, 80}, "", "", 56, kCentre, kInk, Paper},
    {Kind::Picture, Rule, {0, 190}, {kRowWidth, 4}, "", "", 0, kCentre, kInk, Paper},
    // The kind of settlement is stamped on the paper under the total, in red, on one line.
    {Kind::Picture, Stamp, {0, -275}, {520, 96}, "UI/stamp", "", 0, kCentre, std::nullopt, Paper},
    {.kind = Kind::Term,
     .name = BillType,
     .position = {0, 0},
     .size = {460, 70},
     .fontSize = 42,
     .color = kStamp,
     .parent = Stamp,
     .fit = Fit::ShrinkOneLine},
    {Kind::Term, RevenueLabel, {kLabelX, 110}, kRow, "", "receiptRevenue", 44, kLeft, kInk, Paper},
    {Kind::Label, Revenue, {kAmountX, 110}, kRow, "", "", 44, kRight, kInk, Paper},
    {Kind::Term, CostLabel, {kLabelX, 15}, kRow, "", "receiptCost", 44, kLeft, kInk, Paper},
    {Kind::Label, Cost, {kAmountX, 15}, kRow, "", "", 44, kRight, kInk, Paper},
    {Kind::Picture, TotalRule, {0, -55}, {kRowWidth, 4}, "", "", 0, kCentre, kInk, Paper},
    {Kind::Term, TotalLabel, {kLabelX, -130}, kRow, "", "receiptTotal", 52, kLeft, kInk, Paper},
    {Kind::Label, Total, {kAmountX, -130}, kRow, "", "", 52, kRight, kInk, Paper},
    {Kind::Button,
     ConfirmButton,
     {0, -420},
     {400, 130},
     "UI/button_enabled",
     "receiptConfirm",
     44,
     kCentre,
     std::nullopt,
     Paper},
};
// The rows have to stay in step with the id list in the header, or the build stops here.
static_assert(RowsFollowIds<ReceiptPopupLayout::Element>(kElements));

}  // namespace

ReceiptPopupScript* ReceiptPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* receipt = slot->AddComponent<ReceiptPopupScript>();
    const LayoutElements e = LayoutElements::Build(rt, slot, kElements);
    receipt->headLineText = e.Get<Text>(HeadLine);
    receipt->yearText = e.Get<Text>(Year);
    receipt->dateText = e.Get<Text>(Date);
    receipt->billType = e.Get<Text>(BillType);
    // A longer language's kind of settlement widens the stamp, up to the rows' width.
    auto* stamp = receipt->billType->gameObject()->AddComponent<GrowingLabel>();
    // The stamp's border takes 520 - 460 = 60 pixels more than its text, so the text may grow to
    // 460 + 620 - 520 = 560 before the stamp reaches the row width of 620. Deriving it from the
    // built sizes keeps this true when the table changes.
    stamp->mostWidth = receipt->billType->gameObject()->size.x + kRowWidth - e.Object(Stamp)->size.x;
    stamp->frame = e.Object(Stamp);
    stamp->keepsCentre = true;
    receipt->revenueText = e.Get<Text>(Revenue);
    receipt->costText = e.Get<Text>(Cost);
    receipt->totalText = e.Get<Text>(Total);
    // The click calls the script directly, which is why the component is created before the button
    // is wired.
    e.Get<Button>(ConfirmButton)->onClick.Add(Action::Method(receipt, &ReceiptPopupScript::Confirm));
    return receipt;
}

}  // namespace fry
