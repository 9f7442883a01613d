/*
 * Checks the easing curves by value, then runs tweens on a headless runtime and looks at the
 * object after a known number of frames. Tweens are made through static calls on a target, advance
 * during Step and may report their end through OnComplete. Sixty frames make a second, so half a
 * second is 30 steps. The remaining tests deal with lifetime: kills by target, destroyed targets
 * and handles that outlast their tween.
 */
#include <gtest/gtest.h>

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
    GameObject* o = rt.CreateObject("o");
};

TEST(Ease, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e :
         {Ease::Linear, Ease::OutQuad, Ease::OutQuart, Ease::InQuart, Ease::InOutSine, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // OutQuart is 1 - (1 - t)^4, and at one half the fourth power is 0.0625; InQuart is t^4, the
    // same curve turned round.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuart, 0.5f), 1.0f - 0.0625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuart, 0.5f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    // One half falls in the second arc of the usual bounce curve: 7.5625 * (0.5 - 1.5 / 2.75)^2 +
    // 0.75 = 0.015625 + 0.75.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-6);
}

TEST_F(TweenTest, AScaleTweenOfHalfASecondEndsAfterThirtyFramesAndCallsBackOnce) {
    o->localScale = Vec3(0, 0, 1);
    int completed = 0;
    Tweens::Scale(o, Vec3(1, 1, 1), 0.5f, Ease::Linear).OnComplete([&] { ++completed; });
    h.Step(15);
    EXPECT_NEAR(o->localScale.x, 0.5f, 1e-5);
    // This reaches frame 29, one short of the end, so the callback must still be waiting. Frame 30
    // then sets the exact end value and calls back.
    h.Step(14);
    EXPECT_EQ(completed, 0);
    h.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(o->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(o->localScale.z, 1.0f);
    h.Step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, MovesStartFromTheValueAtCreation) {
    o->localPosition = Vec3(0, 685, 0);
    Tweens::LocalMoveY(o, 585, 1.0f, Ease::Linear);
    h.Step(30);
    // Halfway from 685 to 585 is 635; the target value is absolute, not an offset.
    EXPECT_NEAR(o->localPosition.y, 635.0f, 1e-3);
    h.Step(30);
    EXPECT_FLOAT_EQ(o->localPosition.y, 585.0f);
}

TEST_F(TweenTest, ColourAndAlphaTweensChangeTheGraphic) {
    auto* img = o->AddComponent<Image>();
    img->color = Color(1, 1, 1, 1);
    Tweens::ColorTo(img, Color(1, 1, 1, 0), 1.0f, Ease::Linear);
    h.Step(30);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
    // The kill leaves alpha where it stood, at one half, and the later fade starts from there
    // instead of from the colour before the first tween.
    Tweens::Kill(img);
    h.Step(30);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
    Tweens::Fade(img, 1.0f, 0.5f, Ease::Linear);
    h.Step(30);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
}

TEST_F(TweenTest, KillingByTargetStopsWithoutCompleting) {
    bool completed = false;
    Tweens::Scale(o, Vec3(2, 2, 2), 1.0f).OnComplete([&] { completed = true; });
    Tweens::LocalMove(o, Vec3(5, 0, 0), 1.0f);
    GameObject* other = rt.CreateObject("other");
    Tweens::LocalMove(other, Vec3(5, 0, 0), 0.1f);
    h.Step(10);
    // A copy of the half-finished scale, so that the later comparison shows the kill neither
    // jumped to the end value nor went back to the start.
    const Vec3 frozen = o->localScale;
    Tweens::Kill(o);
    h.Step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(o->localScale, frozen);
    EXPECT_FLOAT_EQ(other->localPosition.x, 5.0f);
}

TEST_F(TweenTest, AKillFindsTheTweensATargetGotAfterItsEarlierOnesEnded) {
    // The piece's flight ends, its completion starts the next flight, and a kill in the same
    // frame (as when the piece is put away) must still stop that new one.
    int flights = 0;
    // At the end of the first flight the callback counts 1 and starts a flight to x = 2, which the
    // kill on the next line removes. Had the kill missed it, flights would reach 2 and x would end
    // at 2 instead of 1.
    Tweens::LocalMove(o, Vec3(1, 0, 0), 0.1f).OnComplete([&] {
        ++flights;
        Tweens::LocalMove(o, Vec3(2, 0, 0), 0.5f).OnComplete([&] { ++flights; });
        Tweens::Kill(o);
    });
    h.Step(60);
    EXPECT_EQ(flights, 1);
    EXPECT_FLOAT_EQ(o->localPosition.x, 1.0f);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0);

    // A target killed with nothing running keeps the tweens it is given afterwards.
    Tweens::Kill(o);
    Tweens::LocalMove(o, Vec3(3, 0, 0), 0.1f);
    h.Step(10);
    EXPECT_FLOAT_EQ(o->localPosition.x, 3.0f);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectIsDropped) {
    bool completed = false;
    Tweens::Scale(o, Vec3(2, 2, 2), 0.2f).OnComplete([&] { completed = true; });
    // The tween is still unfinished here. It must go without calling back, and it may not keep a
    // place among the active ones.
    rt.Destroy(o);
    h.Step(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, AHandleOfAnEndedTweenReachesNoOtherTween) {
    TweenHandle ended = Tweens::Scale(o, Vec3(2, 2, 2), 0.1f);
    h.Step(10);
    EXPECT_FALSE(ended.IsActive());
    // The next tween may take the ended one's place; the old handle still reaches nothing.
    bool completed = false;
    TweenHandle next = Tweens::LocalMove(o, Vec3(4, 0, 0), 0.5f, Ease::Linear);
    // Calls on the old handle are accepted and can be chained but change nothing. If they reached
    // the move, its end after 30 frames would set completed.
    ended.OnComplete([&] { completed = true; }).SetRealtime();
    EXPECT_TRUE(next.IsActive());
    h.Step(30);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(o->localPosition.x, 4.0f);
}

TEST_F(TweenTest, APieceFlightStartsWhereThePieceStandsAtItsFirstStep) {
    o->localPosition = Vec3(0, 0, 0);
    Tweens::LocalMoveFromFirstStep(o, Vec3(0, 100, 0), 1.0f, Ease::Linear);
    o->localPosition = Vec3(10, 50, 0);  // placed after the tween was made, in the same frame
    h.Step(30);
    // Halfway from (10, 50) to (0, 100) is (5, 75). A start taken at creation would have given (0,
    // 50).
    EXPECT_NEAR(o->localPosition.x, 5.0f, 1e-3);
    EXPECT_NEAR(o->localPosition.y, 75.0f, 1e-3);
}

TEST_F(TweenTest, CompletionsArriveInStartOrder) {
    std::vector<int> order;
    GameObject* p = rt.CreateObject("p");
    // Both tweens last equally long and end in the same frame, so only the order in which they
    // were started can decide which callback comes first.
    Tweens::Scale(o, Vec3(0, 0, 0), 0.5f).OnComplete([&] { order.push_back(1); });
    Tweens::Scale(p, Vec3(0, 0, 0), 0.5f).OnComplete([&] { order.push_back(2); });
    h.Step(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
