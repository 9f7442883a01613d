/*
 * Drives SdlAudio through its source ids: a source is created, given a clip by Play, and then
 * observed through IsPlaying, Volume and MixerVolume. Most tests need an open device and run in
 * real time, because the mixer plays on its own clock. Without a device the sounds still start and
 * end, but time moves through Advance. MixerVolume is the look into SDL_mixer itself, and -1 means
 * it has no volume to give for that source.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/SdlAudio.h"
#include "platform/shared/SoundSynth.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
using namespace std::chrono_literals;

// Waits on the real clock (the device plays in real time) until the source stops.
bool StopsWithin(const SdlAudio& audio, int source, std::chrono::milliseconds limit) {
    // The steady clock cannot jump when the system time is set, so the limit holds.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (!audio.IsPlaying(source)) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Looks once more, since the sound may have ended during the last sleep.
    return !audio.IsPlaying(source);
}

TEST(SdlAudio, PlaysCuesToTheirEndAndLoopsUntilStopped) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int cue = audio.CreateSource();
    const int loop = audio.CreateSource();
    audio.Play(cue, "click", false, 1.0f);
    audio.Play(loop, "click", true, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(cue));
    EXPECT_EQ(audio.ClipOf(cue), "click");
    // The limit is generous: a cue that ends sooner returns at once, and only a stuck one costs
    // two seconds.
    EXPECT_TRUE(StopsWithin(audio, cue, 2000ms));
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    // Every clip of the game plays.
    for (const std::string& clip : SoundSynth::ClipNames()) {
        // The same source is used again without a Stop, so each Play has to replace the clip
        // before it, loops included.
        audio.Play(cue, clip, SoundSynth::Loops(clip), 0.2f);
        EXPECT_TRUE(audio.IsPlaying(cue)) << clip;
    }
    audio.Stop(cue);
}

TEST(SdlAudio, VolumesMapOntoTheMixersScale) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int s = audio.CreateSource();
    audio.Play(s, "sizzle", true, 0.5f);
    EXPECT_EQ(audio.MixerVolume(s), MIX_MAX_VOLUME / 2);
    struct Case {
        float volume;
        float kept;
        int mixer;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // MIX_MAX_VOLUME is 128, so 0.25 gives 32. Volumes are clamped to 0 to 1 before they are kept,
    // and NaN becomes 0.
    const Case cases[] = {{1.0f, 1.0f, MIX_MAX_VOLUME}, {0.0f, 0.0f, 0},  {0.25f, 0.25f, 32},
                          {3.0f, 1.0f, MIX_MAX_VOLUME}, {-1.0f, 0.0f, 0}, {nan, 0.0f, 0}};
    for (const Case& c : cases) {
        audio.SetVolume(s, c.volume);
        EXPECT_EQ(audio.Volume(s), c.kept) << c.volume;
        EXPECT_EQ(audio.MixerVolume(s), c.mixer) << c.volume;
    }
    EXPECT_TRUE(audio.IsPlaying(s));  // a silent loop still plays
}

// The long loops are made on a worker from the moment the device opens: asked for at once,
// the music counts as playing while it is made and then really plays; one stopped while it
// waits stays silent when it is done.
TEST(SdlAudio, LoopsAskedForBeforeTheyAreMadeStartWhenReady) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int music = audio.CreateSource();
    const int ambience = audio.CreateSource();
    audio.Play(music, "music", true, 0.8f);
    audio.Play(ambience, "ambience", true, 0.8f);
    // Stop comes right after Play, and the request has to be forgotten, or the loop would start by
    // itself later.
    audio.Stop(ambience);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(ambience));
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        // Advances by as much as the thread sleeps, like a game loop at about 60 frames a second.
        audio.Advance(0.016);
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_TRUE(audio.IsPlaying(music));
    // IsPlaying was already true during the wait, so the mixer's volume is the further evidence:
    // 0.8 * 128 = 102.4, rounded to 102.
    EXPECT_EQ(audio.MixerVolume(music), static_cast<int>(std::lround(0.8f * MIX_MAX_VOLUME)));
    EXPECT_FALSE(audio.IsPlaying(ambience));
}

TEST(SdlAudio, RewindRestartsOnlyWhatIsPlaying) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int s = audio.CreateSource();
    audio.Play(s, "questReward", false, 1.0f);
    // Lets the cue get under way. The check after Rewind relies on the clip being longer than this
    // pause.
    std::this_thread::sleep_for(100ms);
    audio.Rewind(s);
    EXPECT_TRUE(audio.IsPlaying(s));
    audio.Stop(s);
    audio.Rewind(s);
    EXPECT_FALSE(audio.IsPlaying(s));
}

TEST(SdlAudio, ManySourcesEachGetAChannelAndGiveItBack) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    std::vector<int> sources;
    // SDL_mixer starts with 8 channels, so 40 sounds at once need more to be allocated.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(audio.CreateSource());
        audio.Play(sources.back(), "sizzle", true, 0.1f);
    }
    // Checked after all have started, so a source that lost its channel to a later one would show.
    for (int s : sources) {
        EXPECT_TRUE(audio.IsPlaying(s)) << s;
    }
    audio.DestroySource(sources.front());
    EXPECT_FALSE(audio.IsPlaying(sources.front()));
    const int again = audio.CreateSource();
    audio.Play(again, "sizzle", true, 0.1f);
    EXPECT_TRUE(audio.IsPlaying(again));
    EXPECT_TRUE(audio.IsPlaying(sources[1]));  // the reused channel was the destroyed one's
}

TEST(SdlAudio, UnknownClipsAndSourcesAreHarmless) {
    SdlAudio audio;
    const int s = audio.CreateSource();
    audio.Play(s, "sizzle", true, 1.0f);
    // An unknown clip still ends what the source was playing.
    audio.Play(s, "applause", false, 1.0f);
    EXPECT_FALSE(audio.IsPlaying(s));  // the old sound stopped, nothing new started
    audio.Play(999, "click", false, 1.0f);
    audio.Stop(999);
    audio.SetVolume(999, 0.5f);
    audio.Rewind(999);
    audio.DestroySource(999);
    EXPECT_FALSE(audio.IsPlaying(999));
    EXPECT_EQ(audio.MixerVolume(999), -1);
}

TEST(SdlAudio, WithoutADeviceSoundsKeepTheirTimingSilently) {
    // SDL finds no audio driver.
    testing::ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    ASSERT_FALSE(audio.deviceOpen());
    const int cue = audio.CreateSource();
    const int loop = audio.CreateSource();
    audio.Play(cue, "click", false, 1.0f);
    audio.Play(loop, "sizzle", true, 0.5f);
    EXPECT_TRUE(audio.IsPlaying(cue));
    audio.Advance(SoundSynth::Length("click") * 0.5);
    EXPECT_TRUE(audio.IsPlaying(cue));
    // One and a half lengths have now passed in total, which is beyond the end of the cue.
    audio.Advance(SoundSynth::Length("click"));
    EXPECT_FALSE(audio.IsPlaying(cue));
    audio.Advance(100.0);
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_EQ(audio.Volume(loop), 0.5f);
    EXPECT_EQ(audio.MixerVolume(loop), -1);
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    // Nothing is expected of NaN except that the call returns.
    audio.Advance(std::numeric_limits<double>::quiet_NaN());
}

TEST(SdlAudio, MutingSilencesEverySourceAndKeepsTheirVolumes) {
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    const int music = audio.CreateSource();
    audio.Play(music, "click", true, 0.5f);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.muted());
    // An argument of -1 asks for the master volume without changing it. Muting acts there, so the
    // volumes of the sources need no saving or restoring.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.SetMuted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_FLOAT_EQ(audio.Volume(music), 0.5f);
}

}  // namespace
}  // namespace fry
