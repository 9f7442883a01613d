/*
 * Builds the two message popups, one with a single OK button and one with a yes and a no. Both add
 * their script to the slot first, then let BuildMessage make the shared frame and give the script
 * its title and content texts, and finally place their buttons in that frame and bind them to the
 * script.
 */
#include "scenes/MessagePopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/OneWayPopupScript.h"
#include "ui/TwoWayPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum MessagePopupLayout::Message;
using enum MessagePopupLayout::OneWay;
using enum MessagePopupLayout::TwoWay;

// The frame's bottom edge lies 380 below its middle. Buttons 120 high at kButtonY cover -210 to
// -330, which leaves 50 below them and 25 up to the content's end at -185.
constexpr Vec2 kFrameSize{900.0f, 760.0f};
constexpr float kButtonY = -270.0f;
// Room for a long explanation (the income tax's brackets); longer ones get smaller.
constexpr LayoutElement kContent[] = {
    {Kind::Term, Content, {0.0f, 10.0f}, {800.0f, 390.0f}, "", "", 38},
};
static_assert(RowsFollowIds<MessagePopupLayout::Message>(kContent));
constexpr LayoutElement kOneWayButtons[] = {
    {Kind::Button, OkButton, {0.0f, kButtonY}, {360.0f, 120.0f}, PanelKit::kButtonEnabled, "ok"},
};
static_assert(RowsFollowIds<MessagePopupLayout::OneWay>(kOneWayButtons));
// The pair is symmetrical with 60 between the buttons. The no button wears the disabled picture
// for its look alone; it is bound and answers clicks.
constexpr LayoutElement kTwoWayButtons[] = {
    {Kind::Button, YesButton, {-190.0f, kButtonY}, {320.0f, 120.0f}, PanelKit::kButtonEnabled, "yes"},
    {Kind::Button, NoButton, {190.0f, kButtonY}, {320.0f, 120.0f}, PanelKit::kButtonDisabled, "no"},
};
static_assert(RowsFollowIds<MessagePopupLayout::TwoWay>(kTwoWayButtons));

// The frame with the title and the content, which the popup fills when it opens; returns the frame.
GameObject* BuildMessage(Runtime& rt, GameObject* slot, MessagePopupScript* popup) {
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "", true);
    // The title is found by its part's name, so it relies on PanelKit::Frame making a child of
    // that name.
    popup->nameText = frame->FindChild(NameOf(PanelKit::Part::Title))->GetComponent<Text>();
    popup->contentText = LayoutElements::Build(rt, frame, kContent).Get<Text>(Content);
    return frame;
}

}  // namespace

void MessagePopupLayout::BuildOneWay(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<OneWayPopupScript>();
    // BuildMessage writes into the popup, so the script has to exist before this call.
    const LayoutElements e = LayoutElements::Build(rt, BuildMessage(rt, slot, popup), kOneWayButtons);
    PanelKit::Bind(e.Get<Button>(OkButton), popup, &OneWayPopupScript::OnConfirmClicked);
}

void MessagePopupLayout::BuildTwoWay(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<TwoWayPopupScript>();
    const LayoutElements e = LayoutElements::Build(rt, BuildMessage(rt, slot, popup), kTwoWayButtons);
    PanelKit::Bind(e.Get<Button>(YesButton), popup, &TwoWayPopupScript::OnConfirmClicked);
    PanelKit::Bind(e.Get<Button>(NoButton), popup, &TwoWayPopupScript::OnDeclineClicked);
}

}  // namespace fry
