/*
 * Creates the objects that scenes are assembled from and sets their components up with the game's
 * look. The builders stack: Node makes a bare rectangle, Picture and Label put a graphic on it,
 * Term adds translation to a Label, and the button, slider and input field start from a Picture
 * that takes touches. Each call attaches its object to the given parent and returns the component,
 * or the object itself for canvases and nodes, for the caller to adjust.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "scenes/BestFitText.h"

namespace fry {
namespace {
// An empty path gives an empty sprite without asking Resources for anything; the graphic is then a
// plain box in its colour.
Sprite SpriteOrNone(const std::string& path) {
    return path.empty() ? Sprite() : Resources::LoadSprite(path);
}
}  // namespace

GameObject* SceneKit::ScreenCanvas(Runtime& rt, const std::string& name, int sortingOrder,
                                   GameObject* parent) {
    GameObject* o = rt.CreateObject(name, parent);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return o;
}

GameObject* SceneKit::WorldCanvas(Runtime& rt, const std::string& name, Vec3 worldPosition, int sortingOrder,
                                  GameObject* parent) {
    GameObject* o = rt.CreateObject(name, parent);
    auto* c = o->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::WorldSpace;
    c->sortingOrder = sortingOrder;
    o->localPosition = worldPosition;
    // A hundredth in x and y turns pixels into world units: a child 250 pixels wide measures 2.5
    // units. Depth keeps its scale.
    o->localScale = Vec3(0.01f, 0.01f, 1.0f);
    o->size = Vec2(0.0f, 0.0f);
    return o;
}

GameObject* SceneKit::Node(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                           Vec2 size) {
    GameObject* o = rt.CreateObject(name, parent);
    o->localPosition = position;
    o->size = size;
    return o;
}

Image* SceneKit::Picture(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                         const std::string& sprite, Color color, bool raycastTarget) {
    GameObject* o = Node(rt, parent, name, position, size);
    auto* img = o->AddComponent<Image>();
    img->sprite = SpriteOrNone(sprite);
    img->color = color;
    // Off unless the caller asks for it, so decoration doesn't take touches meant for the control
    // beneath it.
    img->raycastTarget = raycastTarget;
    return img;
}

Text* SceneKit::Label(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                      const std::string& text, int fontSize, TextAnchor anchor, Color color) {
    GameObject* o = Node(rt, parent, name, position, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = anchor;
    t->color = color;
    return t;
}

Text* SceneKit::Term(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                     const std::string& term, int fontSize, TextAnchor anchor, Color color) {
    Text* t = Label(rt, parent, name, position, size, "", fontSize, anchor, color);
    // A translation may be longer than the box was drawn for: it gets smaller rather than spill.
    t->gameObject()->AddComponent<BestFitText>()->minFontSize = std::min(kMinFitFontSize, fontSize);
    t->gameObject()->AddComponent<LocalizationParams>();
    auto* loc = t->gameObject()->AddComponent<Localize>();
    // An empty term still leaves a Localize on the object, so code that learns its term later can
    // fetch the component and set it, as the save file row does.
    if (!term.empty()) {
        loc->SetTerm(term);
    }
    return t;
}

Text* SceneKit::ShrinkToFit(Text* text, bool oneLine, int minFontSize) {
    if (oneLine) {
        text->wrap = false;
    }
    // A text made by Term already carries a BestFitText; that one is reused and its floor
    // replaced, so two never compete over one font size.
    auto* fit = text->gameObject()->GetComponent<BestFitText>();
    if (fit == nullptr) {
        fit = text->gameObject()->AddComponent<BestFitText>();
    }
    // Reads the font size as it is now, so set the size before calling this.
    fit->minFontSize = std::min(minFontSize, text->fontSize);
    return text;
}

Button* SceneKit::MakeButton(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                             Vec2 size, const std::string& sprite, const std::string& labelTerm,
                             int fontSize) {
    Image* img = Picture(rt, parent, name, position, size, sprite, Color::White(), true);
    // Widens the touch area without changing the picture: a button 100 pixels high takes touches
    // over 122, 11 more above and below.
    img->touchSize = Vec2(kTouchSize, kTouchSize);
    auto* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    // The label is a child that fills the button's rectangle. Leave the term empty for an icon, or
    // to lay out other texts on the button, as the quest popup's reward button does.
    if (!labelTerm.empty()) {
        Term(rt, img->gameObject(), "Label", Vec3(), size, labelTerm, fontSize, TextAnchor::MiddleCenter,
             kButtonTextColor);
    }
    return b;
}

Slider* SceneKit::MakeSlider(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                             Vec2 size) {
    Image* back = Picture(rt, parent, name, position, size, "UI/slider_back", Color::White(), true);
    back->touchSize = Vec2(kTouchSize, kTouchSize);
    GameObject* o = back->gameObject();
    auto* s = o->AddComponent<Slider>();
    // The fill grows from the left edge: its pivot sits there.
    Image* fill = Picture(rt, o, "Fill", Vec3(-size.x * 0.5f, 0, 0), size, "UI/slider_fill");
    // Position and pivot belong together: on a 720 wide slider the fill's left edge sits at -360,
    // and at full width it reaches 360. With a centred pivot it would stick out to the left.
    fill->gameObject()->pivot = Vec2(0.0f, 0.5f);
    Image* handle =
        Picture(rt, o, "Handle", Vec3(), Vec2(size.y * 1.75f, size.y * 1.75f), "UI/slider_handle");
    s->fillRect = fill->gameObject();
    s->handleRect = handle->gameObject();
    // Set once both rectangles are known to the slider, and without telling listeners, since
    // building it is not a change by the player.
    s->SetValueWithoutNotify(0.0f);
    return s;
}

InputField* SceneKit::MakeInputField(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                                     Vec2 size, const std::string& placeholderTerm, int fontSize) {
    Image* back = Picture(rt, parent, name, position, size, "UI/input_field", Color::White(), true);
    back->touchSize = Vec2(kTouchSize, kTouchSize);
    GameObject* o = back->gameObject();
    auto* field = o->AddComponent<InputField>();
    // Leaves 20 pixels free at each side, for the text and the placeholder alike, so that both
    // begin at the same x.
    const Vec2 inner(size.x - 40.0f, size.y);
    // The selection lies behind the text; the caret and the composition's line over it.
    field->selectionHighlight = Picture(rt, o, "Selection", Vec3(), Vec2(), "", kSelectionColor);
    field->textComponent = Label(rt, o, "Text", Vec3(), inner, "", fontSize, TextAnchor::MiddleLeft);
    if (!placeholderTerm.empty()) {
        field->placeholder = Term(rt, o, "Placeholder", Vec3(), inner, placeholderTerm, fontSize,
                                  TextAnchor::MiddleLeft, kPlaceholderColor);
    }
    field->caret = Picture(rt, o, "Caret", Vec3(), Vec2(), "", kTextColor);
    field->compositionUnderline = Picture(rt, o, "CompositionLine", Vec3(), Vec2(), "", kTextColor);
    // The three marks are created without a size and start inactive, so a new field shows no
    // caret, selection or composition line.
    for (Image* mark : {field->selectionHighlight, field->caret, field->compositionUnderline}) {
        mark->gameObject()->SetActive(false);
    }
    return field;
}

SpriteRenderer* SceneKit::WorldSprite(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                                      const std::string& sprite, int sortingOrder, Vec3 scale) {
    // Doesn't go through Node, since a world picture has no UI rectangle to size; `scale` sets how
    // large it appears.
    GameObject* o = rt.CreateObject(name, parent);
    o->localPosition = position;
    o->localScale = scale;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = SpriteOrNone(sprite);
    r->sortingOrder = sortingOrder;
    return r;
}

}  // namespace fry
