#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

namespace fry {
namespace {

// A 400x200 button in the middle of the 1080x1920 screen.
class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        GameObject* canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = rt.CreateObject("Button", canvas);
        o->size = Vec2(400, 200);
        picture = o->AddComponent<Image>();
        picture->color = Color(1.0f, 0.5f, 1.0f, 1.0f);
        button = o->AddComponent<Button>();
        button->targetGraphic = picture;
        button->onClick.Add(Action::Bind(o, [this] { ++clicks; }));
        h.Step();
    }
    float Scale() const { return button->gameObject()->localScale.x; }

    HeadlessRuntime h;
    Runtime& rt = h.runtime();
    Image* picture = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vec2 centre{540, 960};
    const Vec2 away{540, 1500};
};

TEST_F(ButtonTest, AMouseOverItLiftsItAndHoldingItDownPressesItSmallerAndDarker) {
    EXPECT_EQ(button->state(), Button::State::Normal);
    h.PointerMove(centre);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Hovered);
    EXPECT_FLOAT_EQ(Scale(), Button::kHoveredScale);
    EXPECT_EQ(picture->color, Color(1.0f, 0.5f, 1.0f, 1.0f));

    h.PointerDown(centre);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Pressed);
    EXPECT_FLOAT_EQ(Scale(), Button::kPressedScale);
    EXPECT_FLOAT_EQ(picture->color.r, Button::kPressedTint.r);
    EXPECT_FLOAT_EQ(picture->color.g, 0.5f * Button::kPressedTint.g);

    // Dragged away while held: no longer pressed, and letting go there is no click.
    h.PointerMove(away);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Normal);
    h.PointerUp(away);
    h.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(picture->color, Color(1.0f, 0.5f, 1.0f, 1.0f));
}

// The pressed look is smaller than the button: a press and release near its edge still
// clicks, as the release is judged on the button at its own size.
TEST_F(ButtonTest, AReleaseNearTheEdgeStillClicks) {
    const Vec2 edge{540 - 198, 960 + 98};
    h.PointerDown(edge);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Pressed);
    h.PointerUp(edge);
    h.Step();
    EXPECT_EQ(clicks, 1);
    // A lifted finger is over nothing: the button is back to normal.
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonTest, AnUnusableButtonNeitherPressesNorClicksAndGreysWhenAskedTo) {
    button->interactable = false;
    h.PointerDown(centre);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    h.PointerUp(centre);
    h.Step();
    EXPECT_EQ(clicks, 0);

    button->tintWhenDisabled = true;
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Disabled);
    EXPECT_FLOAT_EQ(picture->color.r, Button::kDisabledTint.r);
    button->interactable = true;
    h.Step();
    EXPECT_EQ(picture->color, Color(1.0f, 0.5f, 1.0f, 1.0f));
}

// Hidden while held (its popup closed), it comes back at its own size.
TEST_F(ButtonTest, AButtonHiddenWhileHeldComesBackAtRest) {
    h.PointerDown(centre);
    h.Step();
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    button->showsState = false;
    h.PointerDown(centre);
    h.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// A picture smaller than a finger takes touches over its touch size, around its middle; a
// neighbour built later keeps its own rectangle where the two meet, and what lies beyond the
// touch size is left to what is under it.
TEST_F(ButtonTest, ASmallButtonTakesTouchesOverItsTouchSize) {
    button->gameObject()->size = Vec2(100, 60);
    picture->touchSize = Vec2(122, 122);
    GameObject* canvas = button->gameObject()->parent();
    GameObject* next = rt.CreateObject("Next", canvas);
    next->localPosition = Vec3(0, -100, 0);
    next->size = Vec2(100, 60);
    next->AddComponent<Image>()->touchSize = Vec2(122, 122);
    auto* nextButton = next->AddComponent<Button>();
    h.Step();
    struct Case {
        Vec2 at;
        const PointerReceiver* expected;
    };
    const Case cases[] = {
        {centre, button},                          // on the picture
        {{540 - 60, 960}, button},                 // beside it, within the touch size
        {{540, 960 + 60}, button},                 // above it, within the touch size
        {{540 - 62, 960}, nullptr},                // beyond the touch size
        {{540, 960 - 45}, nextButton},             // where the two touch areas meet: the later's
        {{540, 960 - 100 - 60}, nextButton},       // below the neighbour, within its touch size
        {{540 + 61, 960 - 100 + 61}, nextButton},  // its corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt.events().Raycast(c.at), c.expected) << c.at.x << ", " << c.at.y;
    }
    // Growing the touches leaves the picture as it was drawn.
    EXPECT_FLOAT_EQ(picture->ScreenRect().width, 100.0f);
    EXPECT_FLOAT_EQ(picture->TouchRect().width, 122.0f);
    // A touch size under the picture's own changes nothing.
    picture->touchSize = Vec2(50, 50);
    EXPECT_EQ(picture->TouchRect(), picture->ScreenRect());
}

}  // namespace
}  // namespace fry
