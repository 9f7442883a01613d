/*
 * Checks the clips that SoundSynth makes from a name and a sample rate: length, looping, loudness,
 * quiet ends, seamless joins and repeatability. Most tests walk the kExpected table and call Make
 * for each name, while the piecewise test walks ClipNames and drives a Maker with Step until it
 * reports done, then compares what Take returns with Make's clip. Names or rates the synth does
 * not accept must give an empty result, so the tests assert that a clip exists before they read
 * its samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/shared/SoundSynth.h"

namespace fry {
namespace {

// The bounds are inclusive, so equal values pin an exact length: music must last 16.0 seconds, no
// more and no less.
struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop;
};

// What the game asks of each clip: cues short enough not to drag, loops long enough not
// to be heard repeating, the music one 16-second phrase.
const Expected kExpected[] = {
    {"click", 0.03, 0.15, false},    {"purchase", 0.3, 1.0, false},    {"research", 0.5, 1.5, false},
    {"dateChange", 0.6, 2.0, false}, {"questReward", 0.8, 2.0, false}, {"titleTouch", 0.2, 1.0, false},
    {"sizzle", 1.5, 6.0, true},      {"music", 16.0, 16.0, true},      {"ambience", 8.0, 30.0, true},
};

// The index wraps, so for the last sample this measures the jump back to the first one, which is
// what a player hears when a loop repeats. The difference is taken in int, since two 16-bit
// samples can lie up to 65535 apart.
int Step(const std::vector<std::int16_t>& s, std::size_t i) {
    return std::abs(static_cast<int>(s[(i + 1) % s.size()]) - static_cast<int>(s[i]));
}

TEST(SoundSynth, EveryClipHasItsLengthAndLoopingAtEveryRate) {
    // The other checks walk kExpected, so a clip added to the synth without a row here would go
    // untested; the equal counts catch that.
    ASSERT_EQ(SoundSynth::ClipNames().size(), std::size(kExpected));
    for (const Expected& e : kExpected) {
        EXPECT_GE(SoundSynth::Length(e.name), e.minSeconds) << e.name;
        EXPECT_LE(SoundSynth::Length(e.name), e.maxSeconds) << e.name;
        EXPECT_EQ(SoundSynth::Loops(e.name), e.loop) << e.name;
        for (int rate : {22050, 44100, 48000}) {
            const auto clip = SoundSynth::Make(e.name, rate);
            ASSERT_TRUE(clip) << e.name;
            EXPECT_EQ(clip->loop, e.loop);
            // The length in seconds times the rate, rounded to the nearest sample: 16 seconds of
            // music at 22050 is 352800 samples.
            EXPECT_EQ(clip->samples.size(),
                      static_cast<std::size_t>(std::lround(SoundSynth::Length(e.name) * rate)))
                << e.name << " at " << rate;
        }
    }
}

TEST(SoundSynth, ClipsAreAudibleWithoutClipping) {
    for (const Expected& e : kExpected) {
        const auto clip = SoundSynth::Make(e.name, 44100);
        ASSERT_TRUE(clip);
        int peak = 0;
        for (std::int16_t v : clip->samples) {
            // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_LT(peak, 32000) << e.name;  // headroom: nothing pinned at the rails
        // About a quarter of the 16-bit full scale, so a nearly silent clip fails.
        EXPECT_GT(peak, 8000) << e.name;
    }
}

TEST(SoundSynth, CuesStartAndEndInSilence) {
    for (const Expected& e : kExpected) {
        if (e.loop) {
            continue;
        }
        const auto clip = SoundSynth::Make(e.name, 44100);
        ASSERT_TRUE(clip);
        // Under one percent of full scale: a cue that began or stopped at a larger value would be
        // heard as a click.
        EXPECT_LT(std::abs(clip->samples.front()), 300) << e.name;
        EXPECT_LT(std::abs(clip->samples.back()), 300) << e.name;
    }
}

TEST(SoundSynth, LoopsJoinWithoutAClick) {
    for (const Expected& e : kExpected) {
        if (!e.loop) {
            continue;
        }
        for (int rate : {22050, 44100}) {
            const auto clip = SoundSynth::Make(e.name, rate);
            ASSERT_TRUE(clip);
            const auto& s = clip->samples;
            // The step from the last sample to the first is an ordinary step of the sound.
            std::vector<int> steps;
            // Stops one short of the end, so the join itself is not among the steps it will be
            // judged against.
            for (std::size_t i = 0; i + 1 < s.size(); ++i) {
                steps.push_back(Step(s, i));
            }
            std::sort(steps.begin(), steps.end());
            // The step that only about one in a thousand exceeds. For 352800 samples there are
            // 352799 steps and the index is 352446, which leaves 352 above it; taking the largest
            // instead would let one stray jump excuse a bad join.
            const int typical = steps[steps.size() * 999 / 1000];
            const int join = Step(s, s.size() - 1);
            // The floor of 100 keeps a very smooth clip, whose ordinary steps are tiny, from
            // failing on a join too small to matter.
            EXPECT_LE(join, std::max(typical, 100)) << e.name << " at " << rate << ": join " << join;
            // And the sound does not fade at the loop point.
            auto rms = [&](std::size_t from, std::size_t n) {
                double sum = 0;
                for (std::size_t i = from; i < from + n; ++i) {
                    // Summed as double: the squares of two loud samples together already overflow
                    // an int.
                    sum += static_cast<double>(s[i]) * s[i];
                }
                return std::sqrt(sum / static_cast<double>(n));
            };
            // A tenth of a second, 2205 samples at 22050. Each loop in the table lasts at least
            // 1.5 seconds, so the windows at the start and the end fit without overlapping.
            const std::size_t tenth = static_cast<std::size_t>(rate / 10);
            const double whole = rms(0, s.size());
            EXPECT_GT(rms(0, tenth), whole * 0.3) << e.name;
            EXPECT_GT(rms(s.size() - tenth, tenth), whole * 0.3) << e.name;
        }
    }
}

TEST(SoundSynth, SameClipEveryTime) {
    const auto a = SoundSynth::Make("sizzle", 22050);
    const auto b = SoundSynth::Make("sizzle", 22050);
    ASSERT_TRUE(a && b);
    // Compares the samples themselves, so anything random in the clip has to repeat exactly from
    // one call to the next.
    EXPECT_EQ(a->samples, b->samples);
}

// Made a piece at a time (as the browser makes the long loops over frames), every clip is
// the one made at once, sample for sample; a long loop comes in many pieces.
TEST(SoundSynth, AClipMadeInPiecesIsTheClipMadeAtOnce) {
    for (const std::string& name : SoundSynth::ClipNames()) {
        SoundSynth::Maker maker(name, 22050);
        EXPECT_FALSE(maker.Take()) << name;  // not before it is done
        // Starts at one because the call to Step that returns true ends the loop without being
        // counted.
        int pieces = 1;
        // Even with 0.0 each call has to get some work done, otherwise this loop would never end.
        while (!maker.Step(0.0)) {
            ++pieces;
        }
        const auto stepped = maker.Take();
        const auto whole = SoundSynth::Make(name, 22050);
        ASSERT_TRUE(stepped && whole) << name;
        EXPECT_EQ(stepped->samples, whole->samples) << name;
        EXPECT_EQ(stepped->loop, whole->loop) << name;
        if (SoundSynth::Loops(name)) {
            EXPECT_GT(pieces, 3) << name;
        }
    }
    // A name with no clip is done at the first Step and yields nothing, so a caller that steps
    // until done does not hang on it.
    SoundSynth::Maker nothing("applause", 44100);
    EXPECT_TRUE(nothing.Step(0.0));
    EXPECT_FALSE(nothing.Take());
}

TEST(SoundSynth, UnknownNamesAndRatesAreRefused) {
    EXPECT_FALSE(SoundSynth::Make("applause", 44100));
    EXPECT_FALSE(SoundSynth::Make("", 44100));
    EXPECT_EQ(SoundSynth::Length("applause"), 0.0);
    EXPECT_FALSE(SoundSynth::Loops("applause"));
    for (int rate : {0, -44100, 7999, 192001}) {
        EXPECT_FALSE(SoundSynth::Make("click", rate)) << rate;
    }
    // The lowest rate is itself accepted: the limit is inclusive.
    EXPECT_TRUE(SoundSynth::Make("music", SoundSynth::kMinSampleRate));
}

}  // namespace
}  // namespace fry
