/*
 * Checks how the animator moves its picture index over time and when the sprite or image follows.
 * Each test builds an object in a headless runtime, steps it frame by frame and compares the
 * index, the shown picture or the frame events with exact values. Sixty frames make one second, so
 * a speed of 2 changes the picture every 30 frames, while a speed of 120 gives the tests one
 * change per frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/headless/HeadlessRuntime.h"
#include "ui/AdvancedAnimator.h"

namespace fry {
namespace {

// Each picture has its own path, so a comparison can tell which index is on show.
std::vector<Sprite> Pictures(int count) {
    std::vector<Sprite> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Resources::LoadSprite("test/anim/" + std::to_string(i)));
    }
    return out;
}

class AdvancedAnimatorTest : public ::testing::Test {
  protected:
    // The component gets its speed, target kind and pictures inside the build scope, before
    // SetActive. An active animator with four pictures therefore already has the part 0 to 3 when
    // Make returns.
    AdvancedAnimator* Make(float speed, bool onSprite = true, bool active = true, int count = 4) {
        Runtime::BuildScope scope(h.runtime());
        GameObject* o = h.runtime().CreateObject("animated");
        if (onSprite) {
            sprite = o->AddComponent<SpriteRenderer>();
        } else {
            image = o->AddComponent<Image>();
        }
        auto* a = o->AddComponent<AdvancedAnimator>();
        a->imageSpeed = speed;
        a->spriteOrImage = onSprite;
        a->animationResources = pictures = Pictures(count);
        o->SetActive(active);
        return a;
    }

    // The picture index after each of the next frames.
    std::vector<int> Indexes(const AdvancedAnimator* a, int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            out.push_back(a->GetIndex());
        }
        return out;
    }

    HeadlessRuntime h;
    // Both point at components of the object in the runtime; the kind that Make did not add stays
    // null.
    SpriteRenderer* sprite = nullptr;
    Image* image = nullptr;
    std::vector<Sprite> pictures;
};

TEST_F(AdvancedAnimatorTest, CyclesOnARealTimeTimer) {
    // Game time runs at a quarter: the pictures still change every half second of real time.
    h.runtime().SetTimeScale(0.25f);
    // Half a second is 30 frames of real time. Scaled to a quarter it would be 120, and the list
    // of changes below would not match. The sixth change would fall on frame 151, just past the
    // loop.
    AdvancedAnimator* a = Make(2.0f);
    EXPECT_EQ(a->partIndexStart, 0);
    EXPECT_EQ(a->partIndexEnd, 3);
    EXPECT_EQ(sprite->sprite, pictures[0]);
    std::vector<std::pair<int, int>> changes;  // (frame, index)
    int last = a->GetIndex();
    for (int frame = 1; frame <= 150; ++frame) {
        h.Step();
        if (a->GetIndex() != last) {
            last = a->GetIndex();
            changes.emplace_back(frame, last);
        }
        // A newly reached picture shows on the next frame.
        if (frame == 1 || frame == 31) {
            // On frame 1 the index is already 1 while picture 0 still shows; picture 1 appears on
            // frame 2. Frames 31 and 32 repeat this for picture 2.
            EXPECT_EQ(sprite->sprite, pictures[frame == 1 ? 0 : 1]) << frame;
        }
        if (frame == 2 || frame == 32) {
            EXPECT_EQ(sprite->sprite, pictures[frame == 2 ? 1 : 2]) << frame;
        }
    }
    // The timer advances at once when it starts (frame 1), then every 30 frames.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}, {31, 2}, {61, 3}, {91, 0}, {121, 1}}));
}

TEST_F(AdvancedAnimatorTest, AboveSixtyItStepsEveryFrame) {
    // Two changes per frame would be due at this speed, yet the index moves by one and skips no
    // picture.
    AdvancedAnimator* a = Make(120.0f);
    EXPECT_EQ(Indexes(a, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(AdvancedAnimatorTest, PicturesBeforeThePartRunIntoIt) {
    AdvancedAnimator* a = Make(120.0f);
    // Setting the part leaves the index at 0. It counts up through 1 to the end at 3, and only
    // then wraps to the part's start, 2.
    a->SetPlayPart(2, 3);
    EXPECT_EQ(Indexes(a, 5), (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST_F(AdvancedAnimatorTest, PicturesPastThePartNeverRunOffTheList) {
    AdvancedAnimator* a = Make(120.0f);
    a->SetIndex(3);
    // Index 3 is already past the new end, 1, so the next step goes to the part's start instead of
    // on to 4.
    a->SetPlayPart(0, 1);
    EXPECT_EQ(Indexes(a, 4), (std::vector<int>{0, 1, 0, 1}));
    a->SetPlayPart(7, 9);  // a part wholly outside the list
    h.Step(10);
    EXPECT_GE(a->GetIndex(), 0);
    EXPECT_LT(a->GetIndex(), 4);
}

TEST_F(AdvancedAnimatorTest, SpeedZeroHoldsAndResumingAdvancesAtOnce) {
    AdvancedAnimator* a = Make(2.0f);
    h.Step();
    EXPECT_EQ(a->GetIndex(), 1);
    a->imageSpeed = 0.0f;
    // At the earlier speed three seconds would bring six changes. Zero and negative speeds both
    // hold the index.
    h.StepSeconds(3.0);
    EXPECT_EQ(a->GetIndex(), 1);
    a->imageSpeed = -1.0f;
    h.StepSeconds(1.0);
    EXPECT_EQ(a->GetIndex(), 1);
    a->imageSpeed = 2.0f;
    // One frame is enough after the hold: the timer does not wait another half second.
    h.Step();
    EXPECT_EQ(a->GetIndex(), 2);
}

TEST_F(AdvancedAnimatorTest, FrameEventsRunOnArrival) {
    AdvancedAnimator* a = Make(120.0f);
    ASSERT_EQ(a->frameEvents.size(), 4u);
    int arrivals = 0;
    a->frameEvents[2] = [&arrivals] { ++arrivals; };
    h.Step(8);  // 1 2 3 0 1 2 3 0
    EXPECT_EQ(arrivals, 2);
    // Setting the index runs that picture's event within the call, with no frame step needed.
    a->SetIndex(2);
    EXPECT_EQ(arrivals, 3);
}

TEST_F(AdvancedAnimatorTest, ReEnablingResetsThePartAndTheEvents) {
    AdvancedAnimator* a = Make(2.0f);
    h.Step();
    a->SetPlayPart(2, 3);
    a->frameEvents[1] = [] {};
    a->gameObject()->SetActive(false);
    const int held = a->GetIndex();
    // Four changes would fit into this time if the timer still ran.
    h.StepSeconds(2.0);
    EXPECT_EQ(a->GetIndex(), held);  // the timer ended with the object
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->partIndexStart, 0);
    EXPECT_EQ(a->partIndexEnd, 3);
    ASSERT_EQ(a->frameEvents.size(), 4u);
    for (const auto& e : a->frameEvents) {
        EXPECT_FALSE(e);
    }
    h.Step();
    // Re-enabling resets the part and the events but keeps the index, and the restarted timer
    // advances on its first frame.
    EXPECT_EQ(a->GetIndex(), held + 1);
}

TEST_F(AdvancedAnimatorTest, SetIndexPreparesAnAnimatorNeverEnabled) {
    AdvancedAnimator* a = Make(2.0f, true, false);
    // The object was never active, so this call itself has to set up the part and the four event
    // slots. The second call must not rebuild them, or the event stored in between would be lost.
    a->SetIndex(2);
    EXPECT_EQ(a->GetIndex(), 2);
    EXPECT_EQ(a->partIndexEnd, 3);
    ASSERT_EQ(a->frameEvents.size(), 4u);
    bool ran = false;
    a->frameEvents[3] = [&ran] { ran = true; };
    a->SetIndex(3);
    EXPECT_TRUE(ran);
}

TEST_F(AdvancedAnimatorTest, SetResourcesReplacesTheListAndItsPart) {
    AdvancedAnimator* a = Make(120.0f);
    a->SetPlayPart(1, 2);
    // The part 1 to 2 belonged to the old list; the new one plays whole, from 0 to 5, before it
    // wraps.
    a->SetResources(Pictures(6));
    EXPECT_EQ(a->partIndexStart, 0);
    EXPECT_EQ(a->partIndexEnd, 5);
    EXPECT_EQ(a->frameEvents.size(), 6u);
    EXPECT_EQ(Indexes(a, 6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST_F(AdvancedAnimatorTest, DrivesAnInterfaceImage) {
    AdvancedAnimator* a = Make(120.0f, false);
    EXPECT_EQ(image->sprite, pictures[0]);
    h.Step(2);
    // The image lags one frame behind the index, as the sprite does: picture 1 shows while the
    // index is 2.
    EXPECT_EQ(image->sprite, pictures[1]);
    EXPECT_EQ(a->GetIndex(), 2);
}

TEST_F(AdvancedAnimatorTest, AnEmptyListOrAMissingTargetIsHarmless) {
    AdvancedAnimator* empty = Make(120.0f, true, true, 0);
    h.Step(3);
    EXPECT_EQ(empty->GetIndex(), 0);
    // With no pictures, an index out of range must be survivable, both in the call and in the
    // frames after it.
    empty->SetIndex(5);
    h.Step(2);

    // Asked for an image on an object that has only a sprite.
    Runtime::BuildScope scope(h.runtime());
    GameObject* o = h.runtime().CreateObject("mismatched");
    o->AddComponent<SpriteRenderer>();
    auto* a = o->AddComponent<AdvancedAnimator>();
    a->spriteOrImage = false;
    a->animationResources = Pictures(2);
}

}  // namespace
}  // namespace fry
