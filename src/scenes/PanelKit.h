#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "scenes/ElementIds.h"
#include "scenes/ElementName.h"

namespace fry {

class Category;
class GameObject;
class Image;
class Runtime;
class Text;

// Pieces the management and shop panels share: the popup frame, the tab bar, label and
// amount rows, icons with amounts, and the pictures of purchase buttons.
class PanelKit {
  public:
    // The parts every popup frame and tab bar has: a popup's close button is found inside its
    // slot, and a tab's button and cover inside its bar.
#define FRYSHOP_PANEL_PARTS(X) \
    X(Frame)                   \
    X(Title)                   \
    X(CloseButton)             \
    X(TabBar)                  \
    X(Icon)                    \
    X(Label)                   \
    X(Cover)
    FRYSHOP_ELEMENT_IDS(Part, FRYSHOP_PANEL_PARTS)

    static constexpr const char* kButtonEnabled = "UI/button_enabled";
    static constexpr const char* kButtonDisabled = "UI/button_disabled";
    static constexpr const char* kSmallEnabled = "UI/button_small_enabled";
    static constexpr const char* kSmallDisabled = "UI/button_small_disabled";
    static constexpr Color kMuted{0.45f, 0.36f, 0.28f, 1.0f};
    static constexpr Color kGain{0.16f, 0.48f, 0.20f, 1.0f};
    static constexpr Color kLoss{0.70f, 0.18f, 0.14f, 1.0f};
    static constexpr int kTitleSize = 56;
    static constexpr int kBodySize = 40;
    static constexpr int kSmallSize = 34;

    // Where the red header band lies in the panel pictures, in their own pixels.
    static constexpr float kPanelHeight = 1400.0f;
    static constexpr float kSmallPanelHeight = 640.0f;
    static constexpr float kBandTop = 24.0f;
    static constexpr float kBandBottom = 174.0f;
    static constexpr float kSmallBandBottom = 144.0f;
    // The band of a panel stretched to `frameHeight`: its centre from the frame's centre, and
    // its height.
    static constexpr float BandY(float frameHeight, bool small = false) {
        const float height = small ? kSmallPanelHeight : kPanelHeight;
        const float bottom = small ? kSmallBandBottom : kBandBottom;
        return frameHeight * 0.5f - frameHeight * (kBandTop + bottom) * 0.5f / height;
    }
    static constexpr float BandHeight(float frameHeight, bool small = false) {
        const float height = small ? kSmallPanelHeight : kPanelHeight;
        const float bottom = small ? kSmallBandBottom : kBandBottom;
        return frameHeight * (bottom - kBandTop) / height;
    }

    // The panel picture of a popup with its title on the header band ("Frame", "Title"). With
    // an empty term the popup sets the title itself when it opens.
    static GameObject* Frame(Runtime& rt, GameObject* slot, Vec2 size, const std::string& titleTerm,
                             bool small = false);
    // The close button at the right end of the header band ("CloseButton").
    static Button* CloseButton(Runtime& rt, GameObject* frame, bool small = false);

    // A tab bar over `area`: one tab button per term along the top of the area, each with a
    // cover, and one content object per tab filling the rest of the area. The first tab is
    // chosen.
    struct Tabs {
        Category* category = nullptr;
        std::vector<GameObject*> contents;
        std::vector<Button*> buttons;
    };
    struct TabDeclaration {
        ElementName button;
        ElementName body;
        std::string term;
        std::string icon;
    };
    static constexpr float kTabHeight = 110.0f;
    static Tabs TabBar(Runtime& rt, GameObject* area, const std::vector<TabDeclaration>& tabs);

    // A label term on the left and an amount on the right of a row `width` wide; returns the
    // amount's text (named `name`, its label `<name>Label`).
    static Text* Row(Runtime& rt, GameObject* parent, const std::string& name, const std::string& labelTerm,
                     Vec3 position, float width, int fontSize = kBodySize,
                     Color valueColor = Color(0.25f, 0.16f, 0.10f, 1.0f));
    // A row whose amount is short: its label may run on `by` pixels into the amount's half,
    // its left edge kept (a longer language's words).
    static void RowLabelRunsOn(const Text* amount, float by);
    // A small icon with an amount to its right; returns the amount's text.
    static Text* IconAmount(Runtime& rt, GameObject* parent, const std::string& name, const std::string& icon,
                            Vec3 position, float width, int fontSize = kBodySize,
                            TextAnchor anchor = TextAnchor::MiddleLeft);
    // A thin line across a panel.
    static GameObject* Rule(Runtime& rt, GameObject* parent, const std::string& name, float y, float width);
    // A purchase button with a localized label.
    static Button* Purchase(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                            Vec2 size, const std::string& labelTerm, bool small = false,
                            int fontSize = kBodySize);

    // Runs `fn` on a click of `button`, owned by `owner` (gone with it).
    static void OnClick(Button* button, GameObject* owner, std::function<void()> fn);
    // Runs the component's method on a click of `button`.
    template <class C, class M>
    static void Bind(Button* button, C* component, void (M::*method)()) {
        button->onClick.Add(Action::Method(static_cast<M*>(component), method));
    }
};

}  // namespace fry
