#pragma once

#include <string>

#include "engine/headless/HeadlessRuntime.h"
#include "scenes/PopupLayer.h"
#include "scenes/TopBar.h"
#include "ui/objectIndex.h"

namespace fry {

class GameObject;
class InputField;
class PopupManager;

namespace testing {

// The shop screen's interface without the simulation: the persistent managers, the pool
// with the delta template, the top bar and the popup layer, each on its own canvas, and
// optionally the game start. Built by the real builders, driven by input events.
class ShopUiFixture {
  public:
    struct Options {
        PopupLayer::SlotBuilders slots;
        bool withGameStart = false;
    };

    explicit ShopUiFixture(HeadlessRuntime& h);
    ShopUiFixture(HeadlessRuntime& h, Options options);

    // Builds the shop part alone (the managers already exist), as a scene builder does.
    static void BuildShop(Runtime& rt, const Options& options);

    PopupManager* popups() const;
    GameObject* Slot(objectIndex slot) const;
    bool IsOpen(objectIndex slot) const;
    // Steps until the open animation has ended, so that the popup's controls sit where
    // they are drawn.
    void Settle() { h_.StepSeconds(0.6); }
    // Clicks a control inside a slot by its path under the slot object.
    void ClickIn(objectIndex slot, const std::string& path);
    // Focuses the field, clears it with End and backspaces and types the text, as a player does.
    void TypeInto(InputField* field, const std::string& text);

  private:
    HeadlessRuntime& h_;
};

}  // namespace testing
}  // namespace fry
