/*
 * Drives the music and effect managers on a headless runtime whose audio records what each source
 * plays. The fixture builds the managers' objects in code, and the tests step the runtime to let
 * fades and clips move on, then compare source volumes and recorded states. Volumes come from the
 * player's record in SaveManager, so tests set it before they build a manager, or call
 * AdjustAudios after a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/BGMManager.h"
#include "audio/EffectSoundManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

class SoundManagersTest : public ::testing::Test {
  protected:
    // The effect manager's object as the first scene holds it: six sources, the sizzle
    // looping and silent.
    EffectSoundManager* MakeEffects() {
        Runtime& rt = h.runtime();
        Runtime::BuildScope scope(rt);
        GameObject* o = rt.CreateObject("EffectSoundManager");
        // The order of adding matters: kSizzleSource is both the turn in this loop and the index
        // under which the tests find the source in myAudios.
        for (int i = 0; i < 6; ++i) {
            auto* s = o->AddComponent<AudioSource>();
            if (i == EffectSoundManager::kSizzleSource) {
                s->clip = "sizzle";
                s->loop = true;
                s->playOnAwake = true;
                s->SetVolume(0.0f);
            }
        }
        return o->AddComponent<EffectSoundManager>();
    }
    BGMManager* MakeMusic() {
        Runtime& rt = h.runtime();
        Runtime::BuildScope scope(rt);
        GameObject* o = rt.CreateObject("BGMManager");
        auto* music = o->AddComponent<AudioSource>();
        music->clip = "music";
        music->loop = true;
        auto* amb = o->AddComponent<AudioSource>();
        amb->clip = "ambience";
        amb->loop = true;
        // The manager's two sources are assigned while the build scope is still open, before any
        // step can use them.
        auto* m = o->AddComponent<BGMManager>();
        m->bgmSrc = music;
        m->ambSrc = amb;
        return m;
    }
    const RecordingAudio::SourceState& StateOf(const AudioSource* s) {
        return *h.audio().State(s->sourceId());
    }

    HeadlessRuntime h;
};

TEST_F(SoundManagersTest, MusicStartsAtTheRecordsVolumeAndAmbienceAtAQuarter) {
    SaveManager::PlayerData().bgmVolume = 0.4f;
    BGMManager* m = MakeMusic();
    h.Step();
    EXPECT_EQ(BGMManager::instance, m);
    EXPECT_TRUE(StateOf(m->bgmSrc).playing);
    EXPECT_TRUE(StateOf(m->ambSrc).playing);
    EXPECT_FLOAT_EQ(m->bgmSrc->volume(), 0.4f);
    // A quarter of the music's volume: 0.4 * 0.25 = 0.1.
    EXPECT_FLOAT_EQ(m->ambSrc->volume(), 0.1f);
}

TEST_F(SoundManagersTest, ASecondCopyOfEachManagerRemovesItselfAndTheFirstSurvivesLoads) {
    h.runtime().RegisterScene("Empty", [](Runtime&) {});
    BGMManager* music = MakeMusic();
    EffectSoundManager* effects = MakeEffects();
    h.Step();
    // The second copies remove themselves during the steps below, so these pointers must not be
    // followed after that.
    GameObject* secondMusic = MakeMusic()->gameObject();
    GameObject* secondEffects = MakeEffects()->gameObject();
    h.Step();
    h.Step();
    EXPECT_EQ(BGMManager::instance, music);
    EXPECT_EQ(EffectSoundManager::instance, effects);
    EXPECT_EQ(h.runtime().Find("BGMManager"), music->gameObject());
    (void)secondMusic;
    (void)secondEffects;
    int copies = 0;
    // The effect copies are counted among the root objects, because a lookup by name would find
    // one whether or not a second was left.
    for (const auto& root : h.runtime().roots()) {
        copies += root->name == "EffectSoundManager" ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);

    // The new scene builds nothing, so whatever is still there afterwards was carried over the
    // load.
    h.runtime().LoadScene("Empty");
    h.Step();
    EXPECT_EQ(BGMManager::instance, music);
    EXPECT_EQ(EffectSoundManager::instance, effects);
}

// A player who turned the effects down hears them so from the first click after a start.
TEST_F(SoundManagersTest, EffectVolumesFollowTheRecordFromTheStart) {
    MainSave& record = SaveManager::PlayerData();
    record.bgmVolume = 0.8f;
    record.sfxVolume = 0.5f;
    EffectSoundManager* m = MakeEffects();
    ASSERT_EQ(m->myAudios.size(), 6u);
    // No step is taken before the check, so the volumes must be right as soon as the object is
    // built. The first is the record's music volume, the second a quarter of it (0.8 * 0.25 =
    // 0.2), the sizzle stays silent and the rest take the effect volume.
    const float expected[] = {0.8f, 0.2f, 0.0f, 0.5f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(m->myAudios[i]->volume(), expected[i]) << "source " << i;
    }
    record.sfxVolume = 0.25f;
    m->AdjustAudios();
    EXPECT_FLOAT_EQ(m->myAudios[4]->volume(), 0.25f);
}

TEST_F(SoundManagersTest, CuesUseTheirClipsAndCutOneAnotherOff) {
    EffectSoundManager* m = MakeEffects();
    struct Cue {
        void (EffectSoundManager::*play)();
        const char* clip;
    };
    const Cue cues[] = {
        {&EffectSoundManager::EndOfMonthSound, "purchase"},
        {&EffectSoundManager::ChangingOilSound, "changingOil"},
        {&EffectSoundManager::ResearchSound, "research"},
        {&EffectSoundManager::ClickSound, "click"},
        {&EffectSoundManager::DateChangeSound, "dateChange"},
    };
    // All five cues share this one source, which is why a new cue cuts off the one before.
    AudioSource* cueSource = m->myAudios[EffectSoundManager::kCueSource];
    for (const auto& c : cues) {
        (m->*c.play)();
        EXPECT_EQ(StateOf(cueSource).clip, c.clip);
        EXPECT_TRUE(StateOf(cueSource).playing);
    }
    // A click during the purchase sound replaces it on the same source.
    m->EndOfMonthSound();
    // Moves the purchase sound forward, so that the position 0 below shows a fresh start.
    h.Step(10);
    m->ClickSound();
    EXPECT_EQ(StateOf(cueSource).clip, "click");
    EXPECT_DOUBLE_EQ(StateOf(cueSource).position, 0.0);
}

TEST_F(SoundManagersTest, TwoQuickRewardsPlayTheCueOnceRestartedByTheSecond) {
    EffectSoundManager* m = MakeEffects();
    AudioSource* reward = m->myAudios[EffectSoundManager::kQuestRewardSource];
    m->PurchaseChickenSound();
    h.Step(20);
    EXPECT_GT(StateOf(reward).position, 0.0);
    m->PurchaseChickenSound();
    // The second reward sets the playing clip back to its start without a new play, so the count
    // stays at 1 while the position returns to 0.
    EXPECT_EQ(h.audio().PlayCount("questReward"), 1);
    EXPECT_DOUBLE_EQ(StateOf(reward).position, 0.0);
    EXPECT_TRUE(StateOf(reward).playing);

    // Once it has ended, the next reward plays it anew.
    h.StepSeconds(1.2);
    m->PurchaseChickenSound();
    EXPECT_EQ(h.audio().PlayCount("questReward"), 2);
}

TEST_F(SoundManagersTest, SizzleRisesToAFifthOfTheEffectVolumeAndFallsFromWhereItWas) {
    SaveManager::PlayerData().sfxVolume = 0.5f;
    EffectSoundManager* m = MakeEffects();
    AudioSource* sizzle = m->myAudios[EffectSoundManager::kSizzleSource];
    EXPECT_EQ(StateOf(sizzle).clip, "sizzle");
    EXPECT_TRUE(StateOf(sizzle).playing);

    m->StartFryingSound();
    // The fade sets its first value, 0, within the call itself. After k steps the volume is 0.1 *
    // k / 29, where 0.1 is a fifth of the effect volume 0.5, so the target is reached at step 29
    // and then held.
    EXPECT_FLOAT_EQ(sizzle->volume(), 0.0f);
    h.Step(29);
    EXPECT_FLOAT_EQ(sizzle->volume(), 0.1f);
    h.Step(5);
    EXPECT_FLOAT_EQ(sizzle->volume(), 0.1f);

    // From silence again, released a third of the way up.
    m->StopFryingSound();
    h.Step(30);
    EXPECT_FLOAT_EQ(sizzle->volume(), 0.0f);
    m->StartFryingSound();
    h.Step(9);
    const float reached = sizzle->volume();
    // Nine steps up give 0.1 * 9 / 29, about 0.031.
    EXPECT_NEAR(reached, 0.1f * 9.0f / 29.0f, 1e-6);
    m->StopFryingSound();
    // The fall begins at the volume reached; beginning at the full 0.1 would be heard as a jump.
    // After 15 of its 29 steps 14/29 of that volume is left, about 0.015.
    EXPECT_FLOAT_EQ(sizzle->volume(), reached);
    h.Step(15);
    EXPECT_NEAR(sizzle->volume(), reached * (1.0f - 15.0f / 29.0f), 1e-6);
    h.Step(14);
    EXPECT_FLOAT_EQ(sizzle->volume(), 0.0f);
    // Stopping only silences the loop. The source keeps playing, so the next start has just the
    // volume to raise.
    EXPECT_TRUE(StateOf(sizzle).playing);
}

TEST_F(SoundManagersTest, ShortFadesJumpToTheirTarget) {
    EffectSoundManager* m = MakeEffects();
    AudioSource* s = m->myAudios[5];
    // No step follows either call, so the target must be set in the routine's first stretch.
    // Lengths of 1 and 0 leave no room for values in between, and a share worked out from them
    // must not divide by zero.
    m->StartRoutine(m->FadeIn(s, 1, 0.7f));
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    m->StartRoutine(m->FadeOut(s, 0, 0.7f));
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
}

TEST_F(SoundManagersTest, AManagerWithFewerSourcesPlaysWhatItHas) {
    Runtime& rt = h.runtime();
    EffectSoundManager* m = nullptr;
    {
        // The inner block closes the build scope before the first cue is asked for.
        Runtime::BuildScope scope(rt);
        GameObject* o = rt.CreateObject("EffectSoundManager");
        o->AddComponent<AudioSource>();
        m = o->AddComponent<EffectSoundManager>();
    }
    m->ClickSound();
    m->PurchaseChickenSound();
    m->StartFryingSound();
    m->AdjustAudios();
    h.Step(40);
    // With a single source the cue's index does not exist, so the click is dropped and not moved
    // to another source. The 40 steps give the fade, whose source is missing too, time to run
    // through.
    EXPECT_EQ(h.audio().PlayCount("click"), 0);
}

}  // namespace
}  // namespace fry
