/*
 * Feeds pointer and key input to a headless runtime and checks which object answers and in what
 * order. SetUp places a camera at z -10 and a canvas; the helpers add buttons and world triggers
 * whose callbacks append names to clicks and events. Raw pointer and key input takes effect in the
 * following h.Step(), while h.Click needs no step after it. The numbers rest on a screen of 1080
 * by 1920 with its centre at (540, 960) and 192 pixels to a world unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventTrigger.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* camObj = rt.CreateObject("Main Camera");
        camObj->localPosition = Vec3(0, 0, -10);
        camObj->AddComponent<Camera>();
        canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // Of two overlapping buttons under the same parent the one made later lies on top, so the
    // order of calls matters to a test. The callback outlives this call and therefore holds its
    // own copy of name, not the reference.
    Button* MakeButton(const std::string& name, Vec3 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* b = rt.CreateObject(name, parent ? parent : canvas);
        b->localPosition = pos;
        b->size = size;
        b->AddComponent<Image>();
        auto* button = b->AddComponent<Button>();
        button->onClick.Add(Action::Bind(b, [this, name] { clicks.push_back(name); }));
        return button;
    }

    // The collider of 2 by 2 units reaches 192 pixels to each side of its centre. Down, up and
    // exit share one list, so a test can check their order as well as their number.
    EventTrigger* MakeWorldTrigger(const std::string& name, Vec3 pos) {
        GameObject* w = rt.CreateObject(name);
        w->localPosition = pos;
        w->AddComponent<SpriteRenderer>();
        w->AddComponent<BoxCollider2D>()->size = Vec2(2, 2);
        auto* t = w->AddComponent<EventTrigger>();
        t->pointerDown.Add(Action::Bind(w, [this, name] { events.push_back(name + ".down"); }));
        t->pointerUp.Add(Action::Bind(w, [this, name] { events.push_back(name + ".up"); }));
        t->pointerExit.Add(Action::Bind(w, [this, name] { events.push_back(name + ".exit"); }));
        return t;
    }

    fry::HeadlessRuntime h;
    // Must stay declared after h, since members are initialised in the order of their declaration.
    Runtime& rt = h.runtime();
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> events;
};

TEST_F(InputTest, AClickGoesToTheTopmostButtonUnderThePointer) {
    MakeButton("below", Vec3(0, 0, 0), Vec2(400, 200));
    MakeButton("above", Vec3(100, 0, 0), Vec2(400, 200));
    h.Click(rt.Find("below"));  // its centre is covered by "above"
    EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));
    // 190 pixels left of the centre is inside "below" (-200 to 200) but outside "above" (-100 to
    // 300).
    h.PointerDown(Vec2(540 - 190, 960));
    h.PointerUp(Vec2(540 - 190, 960));
    h.Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(InputTest, ReleasingAwayFromTheButtonIsNoClick) {
    Button* b = MakeButton("b", Vec3(0, 0, 0), Vec2(200, 200));
    h.PointerDown(h.ScreenPointOf(b->gameObject()));
    // The button covers 440 to 640 across and 860 to 1060 up, so the release at (10, 10) misses
    // it.
    h.PointerUp(Vec2(10, 10));
    h.Step();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, ANonInteractableOrHiddenButtonDoesNothing) {
    Button* b = MakeButton("b", Vec3(0, 0, 0), Vec2(200, 200));
    b->interactable = false;
    h.Click(b->gameObject());
    // Switched back on so that the second click can fail only because of the zero scale.
    b->interactable = true;
    b->gameObject()->localScale = Vec3(0, 0, 1);  // a closed popup sits at scale 0
    h.Click(b->gameObject());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, UiCoversTheWorldAndAnImageWithoutHandlerBlocksThePointer) {
    MakeWorldTrigger("basket", Vec3(0, 0, 0));
    const Vec2 centre = h.ScreenPointOf(rt.Find("basket"));
    GameObject* panel = rt.CreateObject("panel", canvas);
    // Fills the whole screen. It has neither a Button nor an EventTrigger, so the Image alone
    // keeps the pointer from the basket.
    panel->size = Vec2(1080, 1920);
    panel->AddComponent<Image>();
    h.PointerDown(centre);
    h.PointerUp(centre);
    h.Step();
    EXPECT_TRUE(events.empty());
    panel->SetActive(false);
    h.PointerDown(centre);
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"basket.down"}));
}

TEST_F(InputTest, WorldObjectsGetDownUpAndExitAsAFingerGivesThem) {
    MakeWorldTrigger("basket", Vec3(0, 0, 0));
    const Vec2 centre = h.ScreenPointOf(rt.Find("basket"));
    h.PointerDown(centre);
    h.Step();
    // 500 pixels are about 2.6 units, well past the collider's edge at 1 unit.
    h.PointerMove(Vec2(centre.x + 500, centre.y));  // slides off the basket
    h.Step();
    // The basket still gets the up, because it took the press, although the pointer is no longer
    // over it.
    h.PointerUp(Vec2(centre.x + 500, centre.y));
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"basket.down", "basket.exit", "basket.up"}));
    events.clear();
    // Without a slide the exit follows the up: a lifted finger points at nothing any more.
    h.PointerDown(centre);
    h.PointerUp(centre);
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"basket.down", "basket.up", "basket.exit"}));
}

TEST_F(InputTest, TheNearerOfTwoOverlappingWorldObjectsIsHit) {
    MakeWorldTrigger("far", Vec3(0, 0, 5));
    // Spans x -0.5 to 1.5 and so covers the centre of "far" at x 0. From the camera at z -10 it is
    // 11 units away and "far" is 15.
    MakeWorldTrigger("near", Vec3(0.5f, 0, 1));
    h.PointerDown(h.ScreenPointOf(rt.Find("far")));
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"near.down"}));
}

TEST_F(InputTest, TheBackKeyIsSeenByTheNextFixedStepEvenInAFrameWithoutOne) {
    struct BackReader : Component {
        int frameDowns = 0;
        int fixedDowns = 0;
        void Update() override { frameDowns += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
        void FixedUpdate() override { fixedDowns += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
    };
    auto* reader = rt.CreateObject("reader")->AddComponent<BackReader>();
    h.Step();  // frame 1 has no fixed step at 60 frames per second
    rt.PushInput(InputEvent::KeyDown(KeyCode::Escape));
    // Six frames hold several fixed steps, so a count of exactly 1 shows that the press is neither
    // lost nor reported again in later ones.
    h.Step(6);
    EXPECT_EQ(reader->frameDowns, 1);
    EXPECT_EQ(reader->fixedDowns, 1);
}

TEST_F(InputTest, ScreenAndWorldConvertThroughTheCamera) {
    // The z given is the distance in front of the camera: -10 + 10 gives a world z of 0.
    const Vec3 w = Camera::WorldFromScreen(Vec3(540, 960, 10));
    EXPECT_NEAR(w.x, 0.0f, 1e-5);
    EXPECT_NEAR(w.y, 0.0f, 1e-5);
    EXPECT_NEAR(w.z, 0.0f, 1e-5);
    // The top edge is 960 pixels above the centre, and 960 / 192 = 5 units.
    const Vec3 top = Camera::WorldFromScreen(Vec3(540, 1920, 0));
    EXPECT_NEAR(top.y, 5.0f, 1e-5);
    const Vec3 s = Camera::ScreenFromWorld(Vec3(-1, 2.5f, 0));
    EXPECT_NEAR(s.x, 540 - 192, 1e-3);
    EXPECT_NEAR(s.y, 960 + 480, 1e-3);
}

}  // namespace

namespace {

TEST_F(InputTest, AWorldSpaceCanvasIsLaidOutInWorldUnitsAndHitAmongTheWorld) {
    GameObject* worldCanvas = rt.CreateObject("BuildingCanvas");
    auto* c = worldCanvas->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::WorldSpace;
    worldCanvas->localPosition = Vec3(1, 1, 0);
    // At this scale 100 canvas units make one world unit, so the button's local x of 100 lands at
    // 1 + 100 * 0.01 = 2.
    worldCanvas->localScale = Vec3(0.01f, 0.01f, 1);
    Button* b = MakeButton("sign", Vec3(100, 0, 0), Vec2(100, 100), worldCanvas);  // 1 unit square at (2, 1)
    const Rect r = b->GetComponent<Image>()->ScreenRect();
    EXPECT_NEAR(r.width, 192.0f, 1e-2);  // 192 screen pixels per world unit
    EXPECT_NEAR(r.Center().x, 540 + 2 * 192.0f, 1e-2);
    EXPECT_NEAR(r.Center().y, 960 + 1 * 192.0f, 1e-2);
    h.Click(b->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"sign"}));
    // A screen-space element above it still wins.
    MakeButton("overlay", Vec3(2 * 192.0f, 192.0f, 0), Vec2(300, 300));
    // The overlay spans 774 to 1074 across and 1002 to 1302 up, so it covers the sign's centre at
    // (924, 1152).
    h.Click(b->gameObject());
    EXPECT_EQ(clicks, (std::vector<std::string>{"sign", "overlay"}));
}

}  // namespace
