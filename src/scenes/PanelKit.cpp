/*
 * Assembles the shared pieces of the panels out of SceneKit nodes, pictures, labels and buttons,
 * placing each from the size of its parent or the width it is given. It keeps no state: the
 * objects go under the parent passed in, and the caller gets back the one it still has to fill or
 * wire. Two links join the methods: Frame and CloseButton work out the same header band, and
 * RowLabelRunsOn finds a label by the name that Row gave it.
 */
#include "scenes/PanelKit.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/GrowingLabel.h"
#include "scenes/SceneKit.h"
#include "ui/Category.h"

namespace fry {

// A 960 by 1400 frame has its band centred at 601 and 150 high, which gives a title box of 740 by
// 120. Positions inside the returned panel count from its centre.
GameObject* PanelKit::Frame(Runtime& rt, GameObject* slot, Vec2 size, const std::string& titleTerm,
                            bool small) {
    Image* panel = SceneKit::Picture(rt, slot, NameOf(Part::Frame), Vec3(), size,
                                     small ? "UI/panel_small" : "UI/panel", Color::White(), true);
    SceneKit::Term(rt, panel->gameObject(), NameOf(Part::Title), Vec3(0.0f, BandY(size.y, small), 0.0f),
                   Vec2(size.x - 220.0f, BandHeight(size.y, small) * 0.8f), titleTerm, kTitleSize,
                   TextAnchor::MiddleCenter, Color::White());
    return panel->gameObject();
}

// Pass the same `small` as to Frame, or the button is placed for the other picture's band. It is
// at most 96 wide: a band of 150 would allow 127.5, while a small frame 400 high has a band of 75
// and gets 63.75.
Button* PanelKit::CloseButton(Runtime& rt, GameObject* frame, bool small) {
    const Vec2 s = frame->size;
    const float side = std::min(96.0f, BandHeight(s.y, small) * 0.85f);
    return SceneKit::MakeButton(rt, frame, NameOf(Part::CloseButton),
                                Vec3(s.x * 0.5f - 90.0f, BandY(s.y, small), 0.0f), Vec2(side, side),
                                "Icons/close");
}

PanelKit::Tabs PanelKit::TabBar(Runtime& rt, GameObject* area, const std::vector<TabDeclaration>& tabs) {
    Tabs out;
    const Vec2 size = area->size;
    const float count = static_cast<float>(tabs.size());
    // Three tabs in an area 880 wide could have 286.7 each and are held to 280. With gaps of 10
    // they stand at -290, 0 and 290. An empty list divides by 1 instead of 0.
    const float tabWidth = std::min(280.0f, (size.x - 20.0f) / (count > 0.0f ? count : 1.0f));
    const float barY = size.y * 0.5f - kTabHeight * 0.5f;
    GameObject* bar =
        SceneKit::Node(rt, area, NameOf(Part::TabBar), Vec3(0.0f, barY, 0.0f), Vec2(size.x, kTabHeight));
    auto* category = bar->AddComponent<Category>();
    out.category = category;
    // In an area 1000 high the bar covers 390 to 500 and the body -500 to 380, which leaves a gap
    // of 10 between them.
    const Vec2 bodySize(size.x, size.y - kTabHeight - 10.0f);
    const float bodyY = -size.y * 0.5f + bodySize.y * 0.5f;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * (tabWidth + 10.0f);
        Button* b = SceneKit::MakeButton(rt, bar, tabs[i].button.text, Vec3(x, 0.0f, 0.0f),
                                         Vec2(tabWidth, kTabHeight), "UI/tab_on");
        Image* icon = nullptr;
        if (!tabs[i].icon.empty()) {
            icon = SceneKit::Picture(rt, b->gameObject(), NameOf(Part::Icon),
                                     Vec3(-tabWidth * 0.5f + 45.0f, 0.0f, 0.0f), Vec2(64.0f, 64.0f),
                                     tabs[i].icon);
        }
        Text* label = SceneKit::Term(rt, b->gameObject(), NameOf(Part::Label), Vec3(30.0f, 0.0f, 0.0f),
                                     Vec2(tabWidth - 90.0f, 80.0f), tabs[i].term, kSmallSize);
        // A longer language's word takes the icon's place.
        auto* growing = label->gameObject()->AddComponent<GrowingLabel>();
        growing->mostWidth = tabWidth - 10.0f;
        // Without an icon there is nothing to give way, and this stays null.
        growing->yields = icon != nullptr ? icon->gameObject() : nullptr;
        // The cover darkens an unchosen tab; touches go through it to the tab's button.
        Image* cover = SceneKit::Picture(rt, b->gameObject(), NameOf(Part::Cover), Vec3(),
                                         Vec2(tabWidth, kTabHeight), "UI/tab_cover");
        GameObject* body = SceneKit::Node(rt, area, tabs[i].body.text, Vec3(0.0f, bodyY, 0.0f), bodySize);
        // A tab's body and cover go in at the same position, the index its button passes to
        // Spotlight, so the two lists must grow together.
        category->ManagementIndex.push_back(body);
        category->Cover.push_back(cover->gameObject());
        const int index = static_cast<int>(i);
        // The bar owns the action because the captured category is a component of the bar. The
        // index is captured by value, one for each tab.
        OnClick(b, bar, [category, index] { category->Spotlight(index); });
        // The opening state is set directly, without a call to Spotlight: tab 0 is uncovered with
        // its body shown, the others are covered with their bodies hidden.
        cover->gameObject()->SetActive(i != 0);
        body->SetActive(i == 0);
        out.contents.push_back(body);
        out.buttons.push_back(b);
    }
    return out;
}

// Moving the centre by half of what the width gains keeps the left edge: a label 400 wide at -200
// given 60 more becomes 460 wide at -170, still starting at -400. Each call adds to the last, and
// without a parent or a matching label nothing happens.
void PanelKit::RowLabelRunsOn(const Text* amount, float by) {
    GameObject* row = amount->gameObject();
    GameObject* parent = row->parent();
    GameObject* label = parent != nullptr ? parent->FindChild(row->name + NameOf(Part::Label)) : nullptr;
    if (label != nullptr) {
        label->localPosition.x += by * 0.5f;
        label->size.x += by;
    }
}

// Each half of the width holds one text: a row 800 wide at x 0 has its label centred at -200 and
// its amount at 200, both 400 wide. The amount starts empty for the caller to fill.
Text* PanelKit::Row(Runtime& rt, GameObject* parent, const std::string& name, const std::string& labelTerm,
                    Vec3 position, float width, int fontSize, Color valueColor) {
    const float half = width * 0.5f;
    SceneKit::Term(rt, parent, name + NameOf(Part::Label), Vec3(position.x - half * 0.5f, position.y, 0.0f),
                   Vec2(half, static_cast<float>(fontSize) * 1.8f), labelTerm, fontSize,
                   TextAnchor::MiddleLeft);
    // A figure stays on its row: a long one gets smaller.
    return SceneKit::ShrinkToFit(
        SceneKit::Label(rt, parent, name, Vec3(position.x + half * 0.5f, position.y, 0.0f),
                        Vec2(half, static_cast<float>(fontSize) * 1.8f), "", fontSize,
                        TextAnchor::MiddleRight, valueColor),
        true);
}

// At font size 40 and width 300 the icon is 56 wide, from -150 to -94 around the position, and the
// text takes the other 234 after a gap of 10. The width must therefore exceed the icon's by more
// than 10.
Text* PanelKit::IconAmount(Runtime& rt, GameObject* parent, const std::string& name, const std::string& icon,
                           Vec3 position, float width, int fontSize, TextAnchor anchor) {
    const float iconSize = static_cast<float>(fontSize) * 1.4f;
    const float textWidth = width - iconSize - 10.0f;
    SceneKit::Picture(rt, parent, name + NameOf(Part::Icon),
                      Vec3(position.x - width * 0.5f + iconSize * 0.5f, position.y, 0.0f),
                      Vec2(iconSize, iconSize), icon);
    return SceneKit::ShrinkToFit(
        SceneKit::Label(rt, parent, name,
                        Vec3(position.x + width * 0.5f - textWidth * 0.5f, position.y, 0.0f),
                        Vec2(textWidth, static_cast<float>(fontSize) * 1.8f), "", fontSize, anchor),
        true);
}

GameObject* PanelKit::Rule(Runtime& rt, GameObject* parent, const std::string& name, float y, float width) {
    return SceneKit::Picture(rt, parent, name, Vec3(0.0f, y, 0.0f), Vec2(width, 4.0f), "",
                             Color(0.72f, 0.58f, 0.42f, 1.0f))
        ->gameObject();
}

// `small` picks only the picture; size and font size remain the caller's choice. The button starts
// with the enabled picture.
Button* PanelKit::Purchase(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                           const std::string& labelTerm, bool small, int fontSize) {
    return SceneKit::MakeButton(rt, parent, name, position, size, small ? kSmallEnabled : kButtonEnabled,
                                labelTerm, fontSize);
}

// What `fn` captures by pointer has to live as long as `owner`, as the category does in TabBar.
void PanelKit::OnClick(Button* button, GameObject* owner, std::function<void()> fn) {
    button->onClick.Add(Action::Bind(owner, std::move(fn)));
}

}  // namespace fry
