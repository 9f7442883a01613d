/*
 * Builds the frame shared by the management and shop popups, then lets a caller's builder fill it.
 * The kind chooses the title and the one popup component whose hide method the close button calls.
 * The inner builder runs last, when the slot, the content area and the forwarder it receives all
 * exist.
 */
#include "scenes/ContainerPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/MainPopupScript.h"
#include "ui/PopupFunctionCallScript.h"
#include "ui/ShopPopup.h"

namespace fry {
namespace {

constexpr Vec2 kFrameSize{PopupLayer::kFrameWidth, PopupLayer::kFrameHeight};
// The content is 60 narrower and 260 lower than the frame and sits 70 below its middle, which
// leaves 30 at each side, 200 above for the title and 60 below.
constexpr LayoutElement kElements[] = {
    {LayoutElement::Kind::Node,
     ContainerPopupLayout::Element::Content,
     {0, -70},
     {PopupLayer::kFrameWidth - 60, PopupLayer::kFrameHeight - 260}},
};
static_assert(RowsFollowIds<ContainerPopupLayout::Element>(kElements));

}  // namespace

void ContainerPopupLayout::Build(Runtime& rt, GameObject* slot, Kind kind,
                                 const PopupLayer::SlotBuilder& inner) {
    // The forwarder comes first: the manager runs the first popup component it finds.
    auto* forward = slot->AddComponent<PopupFunctionCallScript>();
    const bool management = kind == Kind::Management;
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, management ? "managementTitle" : "shopTitle");
    Button* close = PanelKit::CloseButton(rt, frame);
    if (management) {
        PanelKit::Bind(close, slot->AddComponent<MainPopupScript>(), &MainPopupScript::Hidepopup);
    } else {
        PanelKit::Bind(close, slot->AddComponent<ShopPopup>(), &ShopPopup::HidePopup);
    }
    GameObject* content = LayoutElements::Build(rt, frame, kElements).Object(Element::Content);
    if (inner) {
        inner(PopupLayer::SlotContext{rt, slot, content, forward});
    }
}

}  // namespace fry
