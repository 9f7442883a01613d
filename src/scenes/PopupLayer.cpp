#include "scenes/PopupLayer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "scenes/ChickenBuyPopupLayout.h"
#include "scenes/ContainerPopupLayout.h"
#include "scenes/MessagePopupLayout.h"
#include "scenes/NamePopupLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingPopupLayout.h"
#include "scenes/TutorialPopupLayout.h"
#include "ui/FocusMark.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

// What a slot's row builds with.
struct SlotFill {
    Runtime& rt;
    GameObject* slot;
    const PopupLayer::SlotBuilders& builders;
};

using Builders = PopupLayer::SlotBuilders;

// A popup this layer lays out.
template <void (*Layout)(Runtime&, GameObject*)>
void Laid(const SlotFill& f) {
    Layout(f.rt, f.slot);
}

// A popup that another part of the game owns: its builder (if given) fills the slot.
template <PopupLayer::SlotBuilder Builders::*builder>
void Owned(const SlotFill& f) {
    if (const PopupLayer::SlotBuilder& build = f.builders.*builder) {
        build(PopupLayer::SlotContext{f.rt, f.slot, f.slot, nullptr});
    }
}

// A container whose tabs another part of the game fills.
template <ContainerPopupLayout::Kind kind, PopupLayer::SlotBuilder Builders::*inner>
void Contained(const SlotFill& f) {
    ContainerPopupLayout::Build(f.rt, f.slot, kind, f.builders.*inner);
}

// One popup slot: its index, its object's name, its place in the drawing order (a higher
// rank draws above) and what fills it.
struct Slot {
    objectIndex index;
    const char* name;
    int drawRank;
    void (*build)(const SlotFill&);
};

using enum objectIndex;
using enum ContainerPopupLayout::Kind;

// The panels draw lowest, then the first-run popups, the receipt and the purchase, and the
// two message popups above everything, so that a notice opened from any panel is seen.
constexpr std::array<Slot, kObjectIndexCount> kSlots{{
    {managementPopup, "ManagementPopup", 0, &Contained<Management, &Builders::management>},
    {settingPopup, "SettingPopup", 1, &Laid<&SettingPopupLayout::Build>},
    {mailPopup, "MailPopup", 2, &Owned<&Builders::mail>},
    {shopPopup, "ShopPopup", 3, &Contained<Shop, &Builders::shop>},
    {namePopup, "NamePopup", 7, &Laid<&NamePopupLayout::Build>},
    {endOfMonthPopup, "ReceiptPopup", 9, &Owned<&Builders::receipt>},
    {newChickenPopup, "ChickenBuyPopup", 10, &Laid<&ChickenBuyPopupLayout::Build>},
    {selectAlertPopup, "SelectAlertPopup", 11, &Laid<&MessagePopupLayout::BuildTwoWay>},
    {alertPopup, "AlertPopup", 12, &Laid<&MessagePopupLayout::BuildOneWay>},
    {questPopup, "QuestPopup", 4, &Owned<&Builders::quest>},
    {buildingPopup, "BuildingPopup", 5, &Owned<&Builders::building>},
    {chefPopup, "ChefPopup", 6, &Owned<&Builders::chef>},
    {tutorialPopup, "TutorialPopup", 8, &Laid<&TutorialPopupLayout::Build>},
}};

// The buttons the keyboard presses in a popup, by name: Return the confirming one, Esc the
// cross or "No" (a notice's only answer, its OK). A popup without one (the name, whose field
// takes Return) ignores the key.
constexpr std::string_view kReturnButtons[] = {"OkButton", "YesButton", "ConfirmButton", "NextButton"};
constexpr std::string_view kEscapeButtons[] = {"CloseButton", "NoButton", "OkButton"};
// Return answers messages and moves the day on, never a purchase in a panel.
constexpr objectIndex kAnsweredByReturn[] = {objectIndex::alertPopup, objectIndex::selectAlertPopup,
                                             objectIndex::endOfMonthPopup, objectIndex::tutorialPopup};

template <std::size_t N>
Button* FindButton(GameObject* object, const std::string_view (&names)[N]) {
    for (const std::string_view name : names) {
        if (object->name == name) {
            if (auto* button = object->GetComponent<Button>()) {
                return button;
            }
        }
    }
    for (const auto& child : object->children()) {
        if (Button* found = FindButton(child.get(), names)) {
            return found;
        }
    }
    return nullptr;
}

// Row i is slot i, and every rank from 0 up is used once.
constexpr bool RowsInIndexOrderWithDistinctRanks() {
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        if (static_cast<std::size_t>(kSlots[i].index) != i || kSlots[i].drawRank < 0 ||
            kSlots[i].drawRank >= kObjectIndexCount) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kSlots[j].drawRank == kSlots[i].drawRank) {
                return false;
            }
        }
    }
    return true;
}
static_assert(RowsInIndexOrderWithDistinctRanks());

}  // namespace

PopupManager* PopupLayer::Build(Runtime& rt, GameObject* canvas, const SlotBuilders& slotBuilders) {
    Runtime::BuildScope scope(rt);
    const float height = Canvas::kReferenceWidth * static_cast<float>(rt.screenHeight()) /
                         static_cast<float>(rt.screenWidth() > 0 ? rt.screenWidth() : 1);
    GameObject* root = SceneKit::Node(rt, canvas, "Popups", Vec3(), Vec2(Canvas::kReferenceWidth, height));
    auto* manager = root->AddComponent<PopupManager>();

    // Catches every touch behind the open popups.
    Image* back = SceneKit::Picture(rt, root, "BackPanel", Vec3(), Vec2(Canvas::kReferenceWidth, height), "",
                                    kDim, true);
    back->gameObject()->localScale = Vec3(0.0f, 0.0f, 0.0f);
    manager->backPanel = back->gameObject();

    std::array<GameObject*, kObjectIndexCount> slots{};
    for (const Slot& row : kSlots) {
        GameObject* slot = SceneKit::Node(rt, root, row.name, Vec3(), Vec2(kFrameWidth, kFrameHeight));
        slot->localScale = Vec3(0.0f, 0.0f, 0.0f);
        slots[static_cast<std::size_t>(row.index)] = slot;
        manager->popupObjects.emplace_back(slot);
    }
    std::array<GameObject*, kObjectIndexCount> byRank{};
    for (const Slot& row : kSlots) {
        byRank[static_cast<std::size_t>(row.drawRank)] = slots[static_cast<std::size_t>(row.index)];
    }
    for (GameObject* slot : byRank) {
        slot->SetAsLastSibling();
    }
    for (const Slot& row : kSlots) {
        row.build(SlotFill{rt, slots[static_cast<std::size_t>(row.index)], slotBuilders});
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool answers = std::find(std::begin(kAnsweredByReturn), std::end(kAnsweredByReturn),
                                       static_cast<objectIndex>(i)) != std::end(kAnsweredByReturn);
        manager->returnButtons.emplace_back(answers ? FindButton(slots[i], kReturnButtons) : nullptr);
        manager->escapeButtons.emplace_back(FindButton(slots[i], kEscapeButtons));
    }

    for (GameObject* slot : slots) {
        slot->SetActive(false);
    }

    // Above every popup: the mark on the control Tab reached.
    GameObject* mark = SceneKit::Node(rt, root, "FocusMark", Vec3(), Vec2());
    auto* look = mark->AddComponent<FocusMark>();
    constexpr const char* kCorners[] = {"UI/focus_top_left", "UI/focus_top_right", "UI/focus_bottom_left",
                                        "UI/focus_bottom_right"};
    for (std::size_t i = 0; i < look->corners.size(); ++i) {
        look->corners[i] = SceneKit::Picture(rt, mark, "Corner", Vec3(),
                                             Vec2(FocusMark::kCorner, FocusMark::kCorner), kCorners[i])
                               ->gameObject();
    }
    mark->SetActive(false);
    manager->keyFocus.mark = look;
    return manager;
}

}  // namespace fry
