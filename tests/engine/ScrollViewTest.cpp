#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/IRenderer.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

// Every picture drawn, with the clip it was drawn under.
class ClipRecorder : public IRenderer {
  public:
    struct Drawn {
        Rect rect;
        std::optional<Rect> clip;
    };
    std::vector<Drawn> drawn;
    int clipCalls = 0;

    bool IsActive() const override { return true; }
    void BeginFrame(int, int) override {
        drawn.clear();
        clip_.reset();
    }
    void DrawSprite(const Sprite&, const Rect& rect, const Color&, bool) override {
        drawn.push_back({rect, clip_});
    }
    void DrawText(std::string_view, int, const Color&, const Rect&, TextAnchor, bool) override {}
    void SetClip(const std::optional<Rect>& logical) override {
        ++clipCalls;
        clip_ = logical;
    }
    void EndFrame() override {}

  private:
    std::optional<Rect> clip_;
};

// A window 600x400 at the screen's centre (x 240..840, y 760..1160 on the 1080x1920 screen)
// over five rows 200 tall, each with a button 500x180 in it.
class ScrollViewTest : public ::testing::Test {
  protected:
    static constexpr int kRows = 5;
    ClipRecorder recorder;
    HeadlessRuntime h{[this] {
        HeadlessRuntime::Options o;
        o.renderer = &recorder;
        return o;
    }()};
    Runtime& rt = h.runtime();
    ScrollView* list = nullptr;
    std::vector<GameObject*> rows;
    std::vector<Button*> buttons;
    std::vector<int> clicks = std::vector<int>(kRows, 0);

    void SetUp() override {
        GameObject* canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = rt.CreateObject("List", canvas);
        view->size = Vec2(600, 400);
        view->AddComponent<RectMask>();
        list = view->AddComponent<ScrollView>();
        list->content = rt.CreateObject("Content", view);
        list->content->pivot = Vec2(0.5f, 1.0f);
        list->bar = rt.CreateObject("Bar", view);
        list->bar->size = Vec2(12, 400);
        list->bar->AddComponent<Image>()->raycastTarget = false;
        for (int i = 0; i < kRows; ++i) {
            GameObject* row = rt.CreateObject("Row" + std::to_string(i), list->content);
            row->size = Vec2(600, 200);
            row->pivot = Vec2(0.5f, 1.0f);
            GameObject* b = rt.CreateObject("Button" + std::to_string(i), row);
            b->localPosition = Vec3(0, -100, 0);
            b->size = Vec2(500, 180);
            auto* image = b->AddComponent<Image>();
            auto* button = b->AddComponent<Button>();
            button->targetGraphic = image;
            button->onClick.Add(Action::Bind(b, [this, i] { ++clicks[static_cast<std::size_t>(i)]; }));
            rows.push_back(row);
            buttons.push_back(button);
        }
        // Drawn after the list, outside its window.
        GameObject* after = rt.CreateObject("After", canvas);
        after->localPosition = Vec3(0, -600, 0);
        after->size = Vec2(100, 100);
        after->AddComponent<Image>();
        h.Step();
    }

    float ScreenY(const GameObject* o) const { return h.ScreenPointOf(o).y; }
};

TEST_F(ScrollViewTest, ATapPressesARowAndADragThatStartsOnItScrollsTheListInstead) {
    struct Case {
        float dragBy;
        float offset;
        int clicks;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1},      {10.0f, 0.0f, 1},    // a finger's wobble is still a tap
        {150.0f, 150.0f, 0},  {-100.0f, 0.0f, 0},  // not past the first row
        {5000.0f, 600.0f, 0},                      // nor past the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragBy);
        list->SetOffset(0.0f);
        clicks.assign(kRows, 0);
        const Vec2 from = h.ScreenPointOf(buttons[0]->gameObject());
        h.PointerDown(from);
        h.Step();
        h.PointerMove(from + Vec2(0.0f, c.dragBy));
        h.Step();
        EXPECT_FLOAT_EQ(list->offset(), c.offset);
        h.PointerUp(from + Vec2(0.0f, c.dragBy));
        h.Step();
        EXPECT_EQ(clicks[0], c.clicks);
        EXPECT_EQ(buttons[0]->state(), Button::State::Normal) << "the row let go of its press";
    }
}

TEST_F(ScrollViewTest, TheWheelMovesTheListANotchAtATimeWithinItsEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float start;
        float notches;
        Vec2 at;
        float offset;
    };
    const Vec2 inside{540.0f, 900.0f};
    const Case cases[] = {
        {0.0f, -1.0f, inside, ScrollView::kWheelStep},
        {300.0f, 1.0f, inside, 300.0f - ScrollView::kWheelStep},
        {300.0f, -0.5f, inside, 300.0f + ScrollView::kWheelStep * 0.5f},  // a touchpad's part of a notch
        {0.0f, -100.0f, inside, 600.0f},
        {0.0f, 1.0f, inside, 0.0f},
        {200.0f, nan, inside, 200.0f},
        {0.0f, -1.0f, Vec2{540.0f, 300.0f}, 0.0f},  // below the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SCOPED_TRACE(c.notches);
        list->SetOffset(c.start);
        h.Wheel(c.at, c.notches);
        h.Step();
        EXPECT_FLOAT_EQ(list->offset(), c.offset);
    }
}

TEST_F(ScrollViewTest, RowsOutsideTheWindowAreNeitherHitNorDrawnUnclipped) {
    // Row 2 lies below the window: a touch where it is reaches nothing.
    const GameObject* third = buttons[2]->gameObject();
    EXPECT_LT(ScreenY(third), 760.0f);
    h.Click(third);
    EXPECT_EQ(clicks[2], 0);

    // Brought into view, it lies at the window's bottom edge and takes the touch.
    list->ScrollToShow(third);
    EXPECT_FLOAT_EQ(list->offset(), 190.0f);
    h.Step();
    h.Click(third);
    EXPECT_EQ(clicks[2], 1);
    list->ScrollToShow(buttons[0]->gameObject());
    EXPECT_FLOAT_EQ(list->offset(), 10.0f);

    // The bar: as long as the view is of the list, a sixtieth of its run down.
    h.Step();
    EXPECT_TRUE(list->bar->activeSelf());
    EXPECT_FLOAT_EQ(list->bar->size.y, 160.0f);
    EXPECT_FLOAT_EQ(list->bar->localPosition.y, 200.0f - 80.0f - 240.0f * (10.0f / 600.0f));

    // Every row is drawn inside the window; what follows the list is not clipped.
    const Rect window{240.0f, 760.0f, 600.0f, 400.0f};
    int inRows = 0;
    for (const ClipRecorder::Drawn& d : recorder.drawn) {
        if (d.rect.width == 100.0f) {
            EXPECT_FALSE(d.clip.has_value()) << "the picture after the list";
        } else {
            EXPECT_EQ(d.clip, std::optional<Rect>(window));
            ++inRows;
        }
    }
    EXPECT_EQ(inRows, kRows + 1);  // the rows' buttons and the bar
    EXPECT_EQ(recorder.clipCalls % 2, 0) << "each clip is lifted again";
}

TEST_F(ScrollViewTest, AHiddenRowLeavesNoGapAndTheListKeepsWithinItsNewEnd) {
    list->SetOffset(600.0f);
    rows[1]->SetActive(false);
    h.Step();
    EXPECT_FLOAT_EQ(list->content->size.y, 800.0f);
    EXPECT_FLOAT_EQ(list->offset(), 400.0f);
    EXPECT_FLOAT_EQ(rows[2]->localPosition.y, -200.0f);

    // A list shorter than its window does not scroll, and shows no bar.
    rows[2]->SetActive(false);
    rows[3]->SetActive(false);
    h.Step();
    EXPECT_FLOAT_EQ(list->maxOffset(), 0.0f);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
    EXPECT_FALSE(list->bar->activeSelf());
}

}  // namespace
