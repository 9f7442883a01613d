/*
 * Tests the bookkeeping of sounds without playing any: volume limits, how long a cue lasts,
 * restarting, and the numbering and muting of sources. A cue is created by id, looked up, started
 * with the length of its clip and then advanced by elapsed seconds, which is what ends it when it
 * does not loop.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/AudioCues.h"

namespace fry {
namespace {

TEST(AudioCues, VolumesAreKeptWithinSilenceAndFull) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float asked;
        float kept;
    };
    // NaN compares false with both limits, so it needs its own answer, which is silence.
    const Case cases[] = {{0.25f, 0.25f}, {1.0f, 1.0f},  {3.0f, 1.0f},
                          {0.0f, 0.0f},   {-1.0f, 0.0f}, {nan, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(AudioCue::Clamp(c.asked), c.kept) << c.asked;
    }
}

TEST(AudioCues, ACueThatDoesNotLoopPlaysForItsClipsLength) {
    struct Case {
        const char* what;
        bool loop;
        double length;
        double steps[3];
        bool playing[3];
    };
    // In the first row the position goes 0.4, 0.9, 1.1 and passes the length of 1.0 on the third
    // step. Reaching the length exactly also ends the cue: 0.25 + 0.25 = 0.5. A length of 0 stands
    // for a missing clip, and Start then returns false.
    const Case cases[] = {
        {"once", false, 1.0, {0.4, 0.5, 0.2}, {true, true, false}},
        {"looped", true, 1.0, {0.6, 0.6, 5.0}, {true, true, true}},
        {"no time passes", false, 0.5, {0.0, -3.0, 0.49}, {true, true, true}},
        {"ends exactly", false, 0.5, {0.25, 0.25, 0.0}, {true, false, false}},
        {"no such clip", false, 0.0, {0.0, 0.1, 0.1}, {false, false, false}},
    };
    for (const Case& c : cases) {
        AudioCues<AudioCue> cues;
        AudioCue& cue = *cues.Find(cues.Create());
        EXPECT_EQ(cues.Start(cue, "clip", c.loop, 0.5f, c.length), c.length > 0.0) << c.what;
        for (int i = 0; i < 3; ++i) {
            // The returned value and the stored flag must agree after every step.
            EXPECT_EQ(cue.Advance(c.steps[i]), c.playing[i]) << c.what << " step " << i;
            EXPECT_EQ(cue.playing, c.playing[i]) << c.what << " step " << i;
        }
    }
}

TEST(AudioCues, StartingAgainBeginsTheClipAnew) {
    AudioCues<AudioCue> cues;
    AudioCue& cue = *cues.Find(cues.Create());
    // The first start is given values unlike the second in every respect, and the cue is moved on,
    // so anything left over would show.
    cues.Start(cue, "click", false, 2.0f, 1.0);
    cue.Advance(0.7);
    cues.Start(cue, "coin", true, 0.3f, 2.0);
    EXPECT_EQ(cue.clip, "coin");
    EXPECT_TRUE(cue.loop);
    EXPECT_EQ(cue.position, 0.0);
    EXPECT_FLOAT_EQ(cue.volume, 0.3f);
    EXPECT_EQ(cue.length, 2.0);
}

TEST(AudioCues, SourcesAreNumberedFromOneAndMutedAllAtOnce) {
    AudioCues<AudioCue> cues;
    EXPECT_EQ(cues.Create(), 1);
    EXPECT_EQ(cues.Create(), 2);
    EXPECT_TRUE(cues.Destroy(1));
    EXPECT_FALSE(cues.Destroy(1));
    EXPECT_EQ(cues.Find(1), nullptr);
    EXPECT_EQ(cues.Create(), 3);  // an id is never given twice
    EXPECT_FALSE(cues.muted());
    // Returns whether the setting changed, so repeating it gives false.
    EXPECT_TRUE(cues.SetMuted(true));
    EXPECT_FALSE(cues.SetMuted(true));
    EXPECT_TRUE(cues.muted());
    EXPECT_TRUE(cues.SetMuted(false));
}

}  // namespace
}  // namespace fry
