/*
 * Fills a popup slot with the tutorial: a framed picture, its text and a button that turns the
 * page. The fixed elements come from a table, and Build hands them to the TutorialPopup component
 * along with every page's picture.
 */
#include "scenes/TutorialPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/PopupLayer.h"
#include "ui/TutorialPopup.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum TutorialPopupLayout::Element;

constexpr Vec2 kFrameSize{PopupLayer::kFrameWidth, PopupLayer::kFrameHeight};
// Picture and text start on page 0. The picture ends at -200 and the text begins at -230; the
// button's lower edge stays 50 above the frame's.
constexpr LayoutElement kElements[] = {
    {Kind::Picture, Picture, {0.0f, 150.0f}, {700.0f, 700.0f}, "Tutorial/0"},
    {Kind::Term, Page, {0.0f, -360.0f}, {840.0f, 260.0f}, "", "tutorial0", 38, TextAnchor::UpperCenter},
    {Kind::Button,
     NextButton,
     {0.0f, -kFrameSize.y * 0.5f + 110.0f},
     {400.0f, 120.0f},
     PanelKit::kButtonEnabled,
     "next"},
};
static_assert(RowsFollowIds<TutorialPopupLayout::Element>(kElements));

}  // namespace

void TutorialPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<TutorialPopup>();
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "tutorialHead");
    // The head line is the frame's title, with the page numbers as its parameter.
    GameObject* head = frame->FindChild(NameOf(PanelKit::Part::Title));
    // Renamed only after the lookup, which goes by the old name.
    head->name = NameOf(Heading::Head);
    popup->headText = head->GetComponent<Text>();
    const LayoutElements e = LayoutElements::Build(rt, frame, kElements);

    popup->targetImage = e.Get<Image>(Picture);
    popup->targetText = e.Get<Text>(Page);
    popup->nextButton = e.Get<Button>(NextButton);
    PanelKit::Bind(popup->nextButton, popup, &TutorialPopup::CallNextTutorialImage);
    // The last page's index, not the count: five pages would give 4, matching images 0 to 4.
    popup->tutorialMax = PopupLayer::kTutorialPages - 1;
    for (int i = 0; i < PopupLayer::kTutorialPages; ++i) {
        popup->images.push_back(Resources::LoadSprite("Tutorial/" + std::to_string(i)));
    }
}

}  // namespace fry
