#pragma once

#include <string>

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace fry {

class Button;
class GameObject;
class Image;
class InputField;
class Runtime;
class Slider;
class SpriteRenderer;
class Text;

// Building blocks for the scenes built in code: canvases, panels, pictures, texts, buttons,
// sliders and input fields with the game's look. Positions of UI objects are reference pixels
// from the parent's centre (y upward); sprite paths are resource paths under content/art
// (empty for a plain box in the colour).
class SceneKit {
  public:
    static constexpr int kDefaultFontSize = 44;
    // The smallest text a phone still shows readably (12 CSS px on a phone 390 CSS px wide,
    // which shows the screen's 1080 pixels across): localized texts shrink down to this size
    // at most to fit their boxes, and none is laid out smaller.
    static constexpr int kMinFitFontSize = 34;
    // The least width and height over which a control takes touches: a finger's 44 CSS px
    // on a phone 390 CSS px wide, which shows the screen's 1080 pixels across.
    static constexpr float kTouchSize = 122.0f;
    static constexpr Color kTextColor{0.25f, 0.16f, 0.10f, 1.0f};
    // A button's label: ink, which reads on the orange and grey faces as white cannot.
    static constexpr Color kButtonTextColor = kTextColor;
    // Behind the selected part of a text field's text.
    static constexpr Color kSelectionColor{0.98f, 0.70f, 0.25f, 0.55f};
    // What an empty text field shows: grey, yet dark enough to read on the field.
    static constexpr Color kPlaceholderColor{0.44f, 0.44f, 0.44f, 1.0f};

    static GameObject* ScreenCanvas(Runtime& rt, const std::string& name, int sortingOrder,
                                    GameObject* parent = nullptr);
    // A world-space canvas at a world position, scaled so that its children measure in pixels
    // (100 pixels per world unit).
    static GameObject* WorldCanvas(Runtime& rt, const std::string& name, Vec3 worldPosition, int sortingOrder,
                                   GameObject* parent = nullptr);

    // An empty UI rectangle.
    static GameObject* Node(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                            Vec2 size);
    static Image* Picture(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                          const std::string& sprite, Color color = Color::White(),
                          bool raycastTarget = false);
    // A text with a fixed content (numbers and names set by code).
    static Text* Label(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                       const std::string& text, int fontSize = kDefaultFontSize,
                       TextAnchor anchor = TextAnchor::MiddleCenter, Color color = kTextColor);
    // A text showing the translation of a term; it carries a Localize and a LocalizationParams,
    // and a BestFitText that lowers its font size when a translation would not fit.
    static Text* Term(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position, Vec2 size,
                      const std::string& term, int fontSize = kDefaultFontSize,
                      TextAnchor anchor = TextAnchor::MiddleCenter, Color color = kTextColor);
    // Lets a text set by code (a name, a description) shrink to fit its box, down to
    // `minFontSize` at most; `oneLine` keeps it from wrapping. Returns the text.
    static Text* ShrinkToFit(Text* text, bool oneLine = false, int minFontSize = kMinFitFontSize);
    // A button with a picture; `labelTerm` (optional) adds a localized child text named "Label".
    static Button* MakeButton(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                              Vec2 size, const std::string& sprite, const std::string& labelTerm = "",
                              int fontSize = kDefaultFontSize);
    // A horizontal slider from 0 to 1 with a background, a fill and a handle.
    static Slider* MakeSlider(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                              Vec2 size);
    // A one-line text field with its caret, selection and composition line; `placeholderTerm`
    // is shown while it is empty.
    static InputField* MakeInputField(Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                                      Vec2 size, const std::string& placeholderTerm = "",
                                      int fontSize = kDefaultFontSize);
    // A world picture.
    static SpriteRenderer* WorldSprite(Runtime& rt, GameObject* parent, const std::string& name,
                                       Vec3 position, const std::string& sprite, int sortingOrder,
                                       Vec3 scale = Vec3(1.0f, 1.0f, 1.0f));
};

}  // namespace fry
