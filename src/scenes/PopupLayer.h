#pragma once

#include <functional>

namespace fry {

class GameObject;
class PopupFunctionCallScript;
class PopupManager;
class Runtime;

// Builds the popup layer of the shop scene under a screen canvas: the dimming back panel and
// the 13 popup slot objects in objectIndex order, each inactive at scale 0 with its popup
// component and layout, and the PopupManager that drives them. One table in PopupLayer.cpp
// gives each slot its name, drawing rank and layout (SettingPopupLayout, NamePopupLayout,
// ...); slots whose panels other parts of the game own are filled through SlotBuilders.
class PopupLayer {
  public:
    // What a slot builder gets. For the management and shop containers `content` is the
    // area inside the frame and `forward` the container's hook forwarder: add the inner
    // panels' objects to forward->targetObjects to have their hooks run when the container
    // opens and closes. For the other slots `content` is the slot object itself (empty, at
    // the screen's centre) and `forward` is null; the builder adds the popup component and
    // its layout.
    struct SlotContext {
        Runtime& rt;
        GameObject* slot;
        GameObject* content;
        PopupFunctionCallScript* forward;
    };
    using SlotBuilder = std::function<void(const SlotContext&)>;
    struct SlotBuilders {
        SlotBuilder receipt;     // endOfMonthPopup: the receipt
        SlotBuilder management;  // managementPopup: the tabs inside the container
        SlotBuilder shop;        // shopPopup: the tabs inside the container
        SlotBuilder quest;       // questPopup
        SlotBuilder building;    // buildingPopup
        SlotBuilder chef;        // chefPopup
        SlotBuilder mail;        // mailPopup
    };

    // Frame of the container popups and of the popups built here, in reference pixels.
    static constexpr float kFrameWidth = 960.0f;
    static constexpr float kFrameHeight = 1400.0f;
    static constexpr int kTutorialPages = 11;

    // `canvas` is a screen canvas drawn above the top bar. Returns the manager (on the
    // object "Popups").
    static PopupManager* Build(Runtime& rt, GameObject* canvas, const SlotBuilders& slotBuilders = {});
};

}  // namespace fry
